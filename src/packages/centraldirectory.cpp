#include "packages/centraldirectory.h"

#include <QtEndian>

namespace {

constexpr quint32 kEndSignature = 0x06054b50;
constexpr quint32 kZip64LocatorSignature = 0x07064b50;
constexpr quint32 kZip64EndSignature = 0x06064b50;
constexpr quint32 kHeaderSignature = 0x02014b50;
constexpr qint64 kEndSize = 22;
constexpr qint64 kZip64LocatorSize = 20;
constexpr qint64 kZip64EndSize = 56;
constexpr qint64 kHeaderSize = 46;
constexpr qint64 kMaxCommentSize = 0xffff;

class Bytes {
public:
    explicit Bytes(const QByteArray& data) : m_data(data) {}
    qint64 size() const { return m_data.size(); }
    bool fits(qint64 at, qint64 length) const { return at >= 0 && length >= 0 && at <= size() - length; }
    quint16 u16(qint64 at) const { return qFromLittleEndian<quint16>(m_data.constData() + at); }
    quint32 u32(qint64 at) const { return qFromLittleEndian<quint32>(m_data.constData() + at); }
    quint64 u64(qint64 at) const { return qFromLittleEndian<quint64>(m_data.constData() + at); }
    QByteArray mid(qint64 at, qint64 length) const { return m_data.mid(int(at), int(length)); }

private:
    const QByteArray& m_data;
};

// The end record nearest the end whose comment fits into the file.
qint64 findEndRecord(const Bytes& bytes)
{
    const qint64 lowest = qMax<qint64>(0, bytes.size() - kEndSize - kMaxCommentSize);
    for (qint64 at = bytes.size() - kEndSize; at >= lowest; --at) {
        if (bytes.u32(at) == kEndSignature && bytes.fits(at, kEndSize + bytes.u16(at + 20)))
            return at;
    }
    return -1;
}

} // namespace

std::optional<QList<QByteArray>> centralDirectoryNames(const QByteArray& archive)
{
    const Bytes bytes(archive);
    const qint64 end = findEndRecord(bytes);
    if (end < 0)
        return std::nullopt;
    quint64 directorySize = bytes.u32(end + 12);
    quint64 directoryOffset = bytes.u32(end + 16);
    qint64 directoryLimit = end;
    if (bytes.u16(end + 10) == 0xffff || directorySize == 0xffffffff || directoryOffset == 0xffffffff) {
        const qint64 locator = end - kZip64LocatorSize;
        if (!bytes.fits(locator, kZip64LocatorSize) || bytes.u32(locator) != kZip64LocatorSignature)
            return std::nullopt;
        const quint64 record = bytes.u64(locator + 8);
        if (record > quint64(locator) || !bytes.fits(qint64(record), kZip64EndSize)
            || bytes.u32(qint64(record)) != kZip64EndSignature)
            return std::nullopt;
        directorySize = bytes.u64(qint64(record) + 40);
        directoryOffset = bytes.u64(qint64(record) + 48);
        directoryLimit = qint64(record);
    }
    if (directoryOffset > quint64(directoryLimit) || directorySize > quint64(directoryLimit) - directoryOffset)
        return std::nullopt;

    QList<QByteArray> names;
    qint64 at = qint64(directoryOffset);
    const qint64 stop = at + qint64(directorySize);
    while (at < stop) {
        if (at > stop - kHeaderSize || bytes.u32(at) != kHeaderSignature)
            return std::nullopt;
        const qint64 nameLength = bytes.u16(at + 28);
        const qint64 length = kHeaderSize + nameLength + bytes.u16(at + 30) + bytes.u16(at + 32);
        if (at > stop - length)
            return std::nullopt;
        names.append(bytes.mid(at + kHeaderSize, nameLength));
        at += length;
    }
    return names;
}
