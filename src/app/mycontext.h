#pragma once

#include <QFont>
#include <QObject>
#include <QString>

class QWidget;
class RecordingWT;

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

    static int screenWidth();
    static int screenHeight();
    static bool isSmallScreen();

    static QFont normalFont();
    static QFont largeFont();
    static QFont smallFont();
    static QFont titleFont();

    static QString version();

    // The shell's main window, as a plain widget: the modules below the
    // shell see it without linking the shell.
    static QWidget* mainWidget();
    static void setMainWidget(QWidget* widget);
    static RecordingWT* recordingWidget();
    static void setRecordingWidget(RecordingWT* widget);

    // The data folders under the per-user root, or under the fallback root
    // when the script folders cannot be created there.
    static void initDataFolders(const QString& userRoot, const QString& fallbackRoot);
    // Screen size and the fonts sized for that screen class.
    static void setScreen(int width, int height, qreal logicalDpi);

private:
    static bool useScriptFolders(const QString& root);
};
