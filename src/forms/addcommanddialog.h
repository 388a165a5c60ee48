#pragma once

#include <QDialog>
#include <QMap>

class CommandFormWT;
class HongObj;
class QPushButton;

// The dialog in which a command is added or changed. It holds one form per
// command kind and shows the form of the kind being edited; the editor
// reads the result through createCommand after the dialog was accepted.
// The dialog and its forms live as long as the editor and serve every add
// and change.
class AddCommandDialog : public QDialog {
    Q_OBJECT
public:
    explicit AddCommandDialog(QWidget* parent = nullptr);

    // Shows the reset form of the kind under the given window title; the
    // image forms keep chosen pictures in the script's image folder.
    void showForm(int kind, const QString& title, const QString& scriptName);
    // Shows an existing command in the form of its kind (after showForm).
    void fillFrom(int kind, const HongObj* command);
    // A new command of the kind built from its form; the variable forms
    // register their names first. Loop exits and script exits have no form
    // and no values; the colour search makes no command (nullptr).
    HongObj* createCommand(int kind, QObject* parent = nullptr) const;

    int kind() const { return m_kind; }
    // The form of a kind, nullptr for the kinds without one.
    CommandFormWT* form(int kind) const { return m_forms.value(kind); }
    template <class Form>
    Form* form(int kind) const
    {
        return qobject_cast<Form*>(form(kind));
    }
    // The kinds in the order their forms are held.
    QList<int> formKinds() const { return m_order; }

    QPushButton* helpBtn() const { return m_helpBtn; }
    QPushButton* okButton() const { return m_okButton; }
    QPushButton* cancelButton() const { return m_cancelButton; }

public slots:
    // "确定": closes with acceptance when the form is acceptable, else
    // tells the user what to fix and stays open.
    void ok();
    void cancel();
    // "使用帮助": the help picture of the current kind.
    void onHelpBtnClicked();

private:
    void addForm(int kind, CommandFormWT* form);

    int m_kind = -1;
    QMap<int, CommandFormWT*> m_forms;
    QList<int> m_order;
    QWidget* m_formArea;
    QPushButton* m_helpBtn;
    QPushButton* m_okButton;
    QPushButton* m_cancelButton;
};
