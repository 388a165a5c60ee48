#pragma once

#include <QFont>
#include <QObject>
#include <QPoint>
#include <QSize>
#include <QString>

// Program-wide values, written once during start-up on the user-interface
// thread and only read afterwards, from any thread.
class MyContext : public QObject {
    Q_OBJECT
public:
    explicit MyContext(QObject* parent = nullptr);

    // Folders, fonts, screen size, thread pool and the start-up clean-up.
    void init();

    static QString dataRoot();
    static QString macroFolder();
    static QString recorderFolder();
    static QString screenshotFolder();
    // Where package import leaves its temporary files; emptied at every
    // start. It lives under the data root so that an installed program
    // writes nothing beside its executable.
    static QString importScratchFolder();

    // The screen's size in device pixels, as the desktop reports it now: the
    // extent that normalised pointer coordinates are measured against. It is
    // asked for each time because the screen may be resized while the
    // program runs, and it is not the toolkit's logical size, which differs
    // under a scale factor. Empty before a desktop backend is installed.
    static QSize screenSize();
    // Where a point of the desktop (in device pixels, as the hooks and the
    // platform report them) lies in the toolkit's logical coordinates, which
    // place windows. The two differ under a scale factor.
    static QPoint toLogical(const QPoint& devicePoint);
    // The small-screen class that sizes the widgets and fonts.
    static bool isSmallScreen();

    static QFont normalFont();
    static QFont largeFont();
    static QFont smallFont();
    static QFont titleFont();

    static QString version();

    // The data folders under the per-user root, or under the fallback root
    // when the script folders cannot be created there.
    static void initDataFolders(const QString& userRoot, const QString& fallbackRoot);
    // The screen class and the fonts sized for it, from the toolkit's
    // logical screen size and dots per inch.
    static void setScreenClass(int width, int height, qreal logicalDpi);

    // The root used when the per-user one cannot hold the script folders:
    // the executable's folder in a build tree; once installed, a folder
    // in the user's private runtime folder, never the installation.
    static QString fallbackDataRoot(const QString& executableDir);

private:
    static bool useScriptFolders(const QString& root);
};
