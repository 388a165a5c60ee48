#pragma once

#include <QCheckBox>

// A row's check box on the script pages; it carries the row's script name.
class MyCheckBox : public QCheckBox {
    Q_OBJECT
public:
    explicit MyCheckBox(QWidget* parent = nullptr);

    QString name() const { return m_name; }
    void setName(const QString& name) { m_name = name; }

private:
    QString m_name;
};
