#include "app/sizepresets.h"

#include "app/mycontext.h"

namespace SizePresets {

namespace {
QSize pick(const QSize& normal, const QSize& small)
{
    return MyContext::isSmallScreen() ? small : normal;
}
} // namespace

QSize mainWindow()
{
    return pick(QSize(1100, 800), QSize(950, 680));
}

} // namespace SizePresets
