#include "context/mycontext.h"

#include "context/initthread.h"
#include "context/resourcedir.h"
#include "platform/platform.h"

#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QStandardPaths>
#include <QThreadPool>

namespace {

struct Values {
    QString dataRoot;
    QString macroFolder;
    QString recorderFolder;
    QString screenshotFolder;
    QString importScratchFolder;
    bool smallScreen = true;
    QFont normalFont;
    QFont largeFont;
    QFont smallFont;
    QFont titleFont;
};

Values& values()
{
    static Values v;
    return v;
}

const char* const kFontFamily = "Microsoft YaHei";

} // namespace

MyContext::MyContext(QObject* parent)
    : QObject(parent)
{
}

void MyContext::init()
{
    initDataFolders(QStandardPaths::writableLocation(QStandardPaths::AppLocalDataLocation),
                    fallbackDataRoot(QCoreApplication::applicationDirPath()));

    // The interface names its Chinese font by the family it was designed
    // with; on Linux the WenQuanYi font draws those characters in its place.
    QFont::insertSubstitution(kFontFamily, "WenQuanYi Micro Hei");
    values().normalFont.setFamily(kFontFamily);
    values().largeFont.setFamily(kFontFamily);
    values().smallFont.setFamily(kFontFamily);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect geometry = screen ? screen->geometry() : QRect();
    setScreenClass(geometry.width(), geometry.height(), screen ? screen->logicalDotsPerInch() : 96.0);

    QThreadPool::globalInstance()->setMaxThreadCount(10);

    auto* initThread = new InitThread(this);
    connect(initThread, &QThread::finished, initThread, &QObject::deleteLater);
    initThread->start(QThread::InheritPriority);
}

void MyContext::initDataFolders(const QString& userRoot, const QString& fallbackRoot)
{
    // A per-user location that cannot be written (a read-only home, a full
    // disk) must not leave the program without script folders. Without a
    // fallback the per-user root stays, so that nothing lands in "/".
    if (!useScriptFolders(userRoot) && !fallbackRoot.isEmpty())
        useScriptFolders(fallbackRoot);
    Values& v = values();
    v.screenshotFolder = v.dataRoot + "/temp/screenshot";
    v.importScratchFolder = v.dataRoot + "/temp/codec";
    QDir(v.dataRoot).mkpath("temp/screenshot");
    QDir(v.dataRoot).mkpath("temp/codec");
}

QString MyContext::fallbackDataRoot(const QString& executableDir)
{
    if (!runsInstalled(executableDir))
        return executableDir;
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    return runtime.isEmpty() ? QString() : runtime + "/tarnwick";
}

bool MyContext::useScriptFolders(const QString& root)
{
    Values& v = values();
    v.dataRoot = root;
    v.macroFolder = root + "/script/hong";
    v.recorderFolder = root + "/script/recorder";
    QDir dir(root);
    dir.mkpath("script/hong");
    dir.mkpath("script/recorder");
    return QDir(v.macroFolder).exists() && QDir(v.recorderFolder).exists();
}

void MyContext::setScreenClass(int width, int height, qreal logicalDpi)
{
    Values& v = values();
    v.smallScreen = !(width > 1600 && height >= 890);

    int normal = 15, large = 16, small = 12, title = 20;
    if (!v.smallScreen) {
        const bool highDpi = logicalDpi >= 144.0;
        normal = highDpi ? 18 : 15;
        large = highDpi ? 20 : 18;
        small = highDpi ? 16 : 14;
        title = highDpi ? 30 : 24;
    }
    v.normalFont.setPixelSize(normal);
    v.largeFont.setPixelSize(large);
    v.smallFont.setPixelSize(small);
    v.titleFont.setPixelSize(title);
    v.titleFont.setWeight(75);
}

QString MyContext::dataRoot() { return values().dataRoot; }
QString MyContext::macroFolder() { return values().macroFolder; }
QString MyContext::recorderFolder() { return values().recorderFolder; }
QString MyContext::screenshotFolder() { return values().screenshotFolder; }
QString MyContext::importScratchFolder() { return values().importScratchFolder; }
QSize MyContext::screenSize()
{
    return platform::isInstalled() ? platform::current().windows().screenSize() : QSize();
}

QPoint MyContext::toLogical(const QPoint& devicePoint)
{
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal ratio = screen ? screen->devicePixelRatio() : 1.0;
    if (ratio <= 0 || qFuzzyCompare(ratio, 1.0))
        return devicePoint;
    return QPoint(qRound(devicePoint.x() / ratio), qRound(devicePoint.y() / ratio));
}

bool MyContext::isSmallScreen() { return values().smallScreen; }
QFont MyContext::normalFont() { return values().normalFont; }
QFont MyContext::largeFont() { return values().largeFont; }
QFont MyContext::smallFont() { return values().smallFont; }
QFont MyContext::titleFont() { return values().titleFont; }
QString MyContext::version() { return QStringLiteral("8.0.0.12"); }
