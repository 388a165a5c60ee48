#include "clicking/clickingformparts.h"

#include "context/sizepresets.h"

#include <QLabel>
#include <QPushButton>

namespace {

const char* const kSecondaryStyle =
    "QPushButton{color:#027DF0;background:white;border:1px solid #027DF0;border-radius:5px;padding:0 %1px;}"
    "QPushButton:hover{background:#F0F6FF;}";
const char* const kStopStyle = "QPushButton{color:#484848;background:#ECEFF9;border:none;border-radius:6px;}"
                               "QPushButton:hover{background:#DDE2F2;}";

} // namespace

QLabel* formLabel(const QString& text, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

void makeSecondaryButton(QPushButton* button, bool small)
{
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedHeight(SizePresets::operBtn().height());
    button->setStyleSheet(QString::fromLatin1(kSecondaryStyle).arg(small ? 6 : 12));
}

void makeStopButton(QPushButton* button)
{
    button->setStyleSheet(kStopStyle);
}
