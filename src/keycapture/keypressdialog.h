#pragma once

#include <QDialog>

class MyKeyLabel;
class QKeyEvent;
class QLineEdit;
class QPushButton;

// Asks the user for one key: the key is taken from the global keyboard hook,
// wherever the focus is, so keys the window system would consume (Alt
// combinations, the Windows keys, function keys) are captured too. The last
// key pressed before "确定" wins.
class KeyPressDialog : public QDialog {
    Q_OBJECT
public:
    // initialKey is a virtual key, or -1 for none.
    explicit KeyPressDialog(int initialKey, QWidget* parent = nullptr);
    ~KeyPressDialog() override;

    int key() const { return m_key; }
    // "确定" with this key says why in a notice and keeps the dialog open.
    void refuseKey(int winKey, const QString& why);
    QString keyText() const;
    // Where the program cannot listen for global keys, offers the command
    // line that the desktop's own shortcut settings can run instead, with a
    // button that copies it.
    void offerDesktopCommand(const QString& command);
    QLineEdit* commandEdit() const { return m_commandEdit; }
    QPushButton* copyCommandButton() const { return m_copyCommandButton; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    void ok();
    void cancel();
    void onKeyEvent(const QKeyEvent& event, int winKey);

    // Every way out (confirm, cancel, Escape, the window's close) ends the
    // capture.
    void done(int result) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    // Keys reach the dialog only through the hook: Escape and Enter are keys
    // to capture like any other, not a way to close it.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void stopCapture();

    int m_key;
    bool m_capturing = false;
    QMetaObject::Connection m_listening;
    int m_refusedKey = -1;
    QString m_refusedWhy;
    MyKeyLabel* m_keyLabel;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
    QLineEdit* m_commandEdit = nullptr;
    QPushButton* m_copyCommandButton = nullptr;
};
