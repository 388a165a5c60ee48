#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariantMap>

// Base of every macro command. The command's persistent form is its
// attributes map: one entry per JSON key, filled by the subclasses' setters,
// so that a command carries exactly the keys that were set on it.
class HongObj : public QObject {
    Q_OBJECT
public:
    explicit HongObj(int action, QObject* parent = nullptr);
    ~HongObj() override;

    // The Lua lines this command contributes to the generated script.
    virtual QStringList luaLines() const;
    // The command's name in the first column of the editor tree.
    virtual QString title() const;
    // One-line summary of the settings, for the second column.
    virtual QString detail() const;
    // Removes from the variable-name registry the names this command created.
    virtual void releaseVariables();

    int action() const { return m_action; }
    const QVariantMap& attributes() const { return m_attributes; }

protected:
    void setAttribute(const QString& key, int value);
    void setAttribute(const QString& key, const QString& value);
    void setAttribute(const QString& key, const QVariant& value);

private:
    QVariantMap m_attributes;
    const int m_action;
};
