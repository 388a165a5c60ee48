#include "packages/packagekey.h"

#include <QCryptographicHash>

QByteArray packagePassphrase()
{
    return QByteArrayLiteral("kpwrqzmnbvtx482hjsldcoe");
}

QByteArray packageKey()
{
    return QCryptographicHash::hash(packagePassphrase(), QCryptographicHash::Md5).toHex().left(16);
}
