#pragma once

#include <QThread>

// Start-up clean-up: empties "res/codec" beside the executable, where package
// import leaves its temporary files.
class InitThread : public QThread {
    Q_OBJECT
public:
    explicit InitThread(QObject* parent = nullptr);

    // The folder emptied by run(); the folder itself stays.
    static void emptyFolder(const QString& path);

protected:
    void run() override;
};
