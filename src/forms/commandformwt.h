#pragma once

#include <QWidget>

#include <initializer_list>

class HongObj;
class QVBoxLayout;

// Base of the command dialog's forms. A form shows the settings of one
// command kind: reset() puts its inputs back to their defaults, validate()
// names the first input the user still has to fix (empty when the form is
// acceptable), fillFrom() shows an existing command, and createCommand()
// builds a new command of the kind from what the form shows.
class CommandFormWT : public QWidget {
    Q_OBJECT
public:
    explicit CommandFormWT(QWidget* parent = nullptr);

    virtual void reset() = 0;
    virtual QString validate() const;
    // A command of another kind than the form's is ignored.
    virtual void fillFrom(const HongObj* command) = 0;
    // Ownership passes to the caller (or to parent); nullptr for a kind
    // that makes no command.
    virtual HongObj* createCommand(int kind, QObject* parent = nullptr) const = 0;

protected:
    // A row of the form: the label in the first column, right-aligned, then
    // the fields, then an optional unit text. The row is a widget of its own
    // so that rows of another choice can be hidden together.
    QWidget* addRow(const QString& label, std::initializer_list<QWidget*> fields, const QString& unit = QString());
    // Keeps the rows at the top.
    void endRows();

private:
    QVBoxLayout* m_rows;
};
