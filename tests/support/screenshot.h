#pragma once

#include <QDir>
#include <QGuiApplication>
#include <QPixmap>
#include <QScreen>
#include <QString>
#include <QTest>
#include <QWidget>

#include <cstdio>

namespace testsupport {

// The screenshot tools take one argument, the folder for their pictures.
inline bool hasShotFolderArgument(int argc, char** argv)
{
    if (argc >= 2)
        return true;
    std::fprintf(stderr, "usage: %s <output folder>\n", argv[0]);
    return false;
}

// The pictures' folder (absolute, made if missing) and the screen's size
// ("1920x1080") that ends every picture's name. Needs the application.
struct ShotFolder {
    QString out;
    QString screen;
};

inline ShotFolder shotFolder(const char* argument)
{
    const QString out = QDir(QString::fromLocal8Bit(argument)).absolutePath();
    QDir().mkpath(out);
    const QSize size = QGuiApplication::primaryScreen()->size();
    return {out, QStringLiteral("%1x%2").arg(size.width()).arg(size.height())};
}

// Shows the widget and saves what the screen shows of its window to path,
// for a person to look at; says on standard output what it saved. The
// screenshot tools use it, not the tests.
inline bool saveScreenshot(QWidget* widget, const QString& path)
{
    widget->show();
    if (!QTest::qWaitForWindowExposed(widget, 20000))
        return false;
    // A deliberate pause: style sheets and fonts settle into a painted frame
    // with no signal to wait on, and only the picture depends on it.
    QTest::qWait(300);
    const QRect frame = widget->frameGeometry();
    const QPixmap shot = widget->screen()->grabWindow(0, frame.x(), frame.y(), frame.width(), frame.height());
    const bool ok = shot.save(path);
    std::printf("%s %s (%dx%d)\n", ok ? "saved" : "FAILED", qPrintable(path), shot.width(), shot.height());
    return ok;
}

} // namespace testsupport
