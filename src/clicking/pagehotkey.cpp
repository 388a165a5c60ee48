#include "clicking/pagehotkey.h"

#include "clicking/clickform.h"
#include "keycapture/keypressdialog.h"
#include "keys/keyname.h"

QString PageHotKey::name() const
{
    return m_desktopKey.isEmpty() ? keyName(m_key) : m_desktopKey;
}

bool PageHotKey::toggles(const QKeyEvent& event, int winKey, bool running) const
{
    return hotKeyToggles(event, winKey, m_key, running, interacting());
}

int PageHotKey::capture(QWidget* parent, int initialKey, int refused, const QString& why, bool offerCommand)
{
    auto* dialog = new KeyPressDialog(initialKey, parent);
    dialog->refuseKey(refused, why);
    if (offerCommand && !m_desktopCommand.isEmpty())
        dialog->offerDesktopCommand(m_desktopCommand);
    const Interaction open(*this);
    const int key = dialog->exec() == QDialog::Accepted ? dialog->key() : -1;
    dialog->deleteLater();
    return key;
}
