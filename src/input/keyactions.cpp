#include "input/inputactions.h"

#include "input/heldinput.h"
#include "platform/winconst.h"

#include <QDebug>

using namespace platform;

namespace {

// Numbers outside the virtual-key range would be cut to their low byte by the
// platform and press some other key.
bool isVirtualKey(int vk)
{
    if (vk >= 0 && vk <= 255)
        return true;
    qWarning() << "not a virtual key, nothing sent:" << vk;
    return false;
}

} // namespace

// Every key carries the extended flag, as this program's key events always
// have; the backends choose the key from the virtual key alone.
void keyDown(int virtualKey)
{
    if (isVirtualKey(virtualKey))
        HeldInput::keyEvent(virtualKey, KEYEVENTF_EXTENDEDKEY);
}

void keyUp(int virtualKey)
{
    if (!isVirtualKey(virtualKey))
        return;
    HeldInput::keyEvent(virtualKey, KEYEVENTF_EXTENDEDKEY | KEYEVENTF_KEYUP);
    qDebug() << "key up===========================";
}
