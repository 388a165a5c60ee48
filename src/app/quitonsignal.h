#pragma once

#include <QObject>

#include <memory>

class QSocketNotifier;

// Turns SIGINT, SIGTERM and SIGHUP into an ordinary quit of the application,
// so that the program ended from outside (Ctrl-C in its terminal, kill, the
// session closing) ends the way it does from its own window: through
// aboutToQuit, which releases what the workers hold and gives back the
// keycodes borrowed for keys the layout lacks. Otherwise the signal ends the
// process at once and the X server keeps both. One per process.
class QuitOnSignal : public QObject {
    Q_OBJECT
public:
    explicit QuitOnSignal(QObject* parent = nullptr);
    ~QuitOnSignal() override;

private:
    static void onSignal(int signal);
    void quit();

    std::unique_ptr<QSocketNotifier> m_notifier;
};
