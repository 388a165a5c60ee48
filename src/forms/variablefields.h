#pragma once

#include <QStringList>
#include <QVector>

class QLineEdit;

// The edits in which a form names the script variables its command fills.
// While the form edits an existing command it remembers the names it was
// filled with: those are the command's own and are not checked again.
class VariableFields {
public:
    // One edit per refusal, shown when that edit is left empty.
    explicit VariableFields(const QStringList& emptyRefusals);

    QLineEdit* edit(int index) const { return m_edits.at(index); }
    // The names as typed, trimmed, in field order.
    QStringList names() const;
    bool isEditing() const { return m_editing; }

    void clear();
    // The names of the command being edited.
    void fill(const QStringList& names);
    // The first refusal of an empty field or an unusable or taken name, or
    // an empty text.
    QString problem() const;
    // Takes the names for the script's variables.
    void registerNames() const;

private:
    QVector<QLineEdit*> m_edits;
    QStringList m_emptyRefusals;
    QStringList m_remembered;
    bool m_editing = false;
};
