#include "widgets/operbtn.h"

#include "context/mycontext.h"
#include "context/sizepresets.h"

#include <algorithm>

namespace {

// Room kept on each side of the icon and text when the text widens the button.
constexpr int kSideMargin = 8;

} // namespace

OperBtn::OperBtn(const QIcon& icon, const QString& text, QWidget* parent)
    : QPushButton(icon, text, parent)
{
    setCursor(Qt::PointingHandCursor);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setIconSize(SizePresets::operBtnIcon());
    setFont(MyContext::normalFont());
    setStyleSheet("QPushButton{color:white;background:#3C6EFF;border:none;border-radius:6px;}"
                  "QPushButton:hover{background:#5A86FF;}"
                  "QPushButton:pressed{background:#2F5AD6;}"
                  "QPushButton:disabled{background:#A9BCF5;}");
    resize(sizeHint());
}

QSize OperBtn::sizeHint() const
{
    const QSize preset = SizePresets::operBtn();
    const int needed = QPushButton::sizeHint().width() + 2 * kSideMargin;
    return QSize(std::max(preset.width(), needed), preset.height());
}

QSize OperBtn::minimumSizeHint() const
{
    return sizeHint();
}
