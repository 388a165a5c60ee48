#pragma once

#include <QThread>

// Start-up clean-up: empties the codec folder under the data root, where
// package import leaves its temporary files, and removes the folders of new
// scripts whose editor went with the program that had it open.
class InitThread : public QThread {
    Q_OBJECT
public:
    explicit InitThread(QObject* parent = nullptr);

    // The folder emptied by run(); the folder itself stays.
    static void emptyFolder(const QString& path);

protected:
    void run() override;
};
