#pragma once

#include "widgets/mydialog.h"

#include <QApplication>
#include <QStringList>

namespace testsupport {

// The texts of the notices shown under a widget, oldest first.
inline QStringList shownNotices(const QWidget* owner)
{
    QStringList texts;
    for (const MyDialog* dialog : owner->findChildren<MyDialog*>()) {
        if (dialog->isVisible())
            texts << dialog->text();
    }
    return texts;
}

inline void closeNotices()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* dialog = qobject_cast<MyDialog*>(widget))
            dialog->close();
    }
}

} // namespace testsupport
