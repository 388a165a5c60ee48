#include "input/inputactions.h"

#include "input/heldinput.h"
#include "platform/platform.h"

#include <QDebug>
#include <QTextCodec>

namespace {

// Strict decoding: any malformed, overlong, surrogate or truncated sequence
// fails instead of being replaced, so that no mangled text is ever typed or
// shown. A leading byte-order mark is kept as a character.
bool decodeUtf8(const QByteArray& bytes, QString* text, QString* error)
{
    QTextCodec::ConverterState state(QTextCodec::IgnoreHeader);
    *text = QTextCodec::codecForMib(106)->toUnicode(bytes.constData(), bytes.size(), &state);
    if (state.invalidChars == 0 && state.remainingChars == 0)
        return true;
    if (error)
        *error = QStringLiteral("bad conversion");
    return false;
}

} // namespace

bool sayString(const QByteArray& utf8Text, QString* error)
{
    qDebug().noquote() << QStringLiteral("sayString======================")
                              + QString::fromUtf8(utf8Text.constData(), utf8Text.size());
    QString text;
    if (!decodeUtf8(utf8Text, &text, error))
        return false;
    // The click gives the focus to what is under the pointer; the pause lets
    // it take the focus before the first key.
    mouseLeftClickOnOriLoc();
    mSleep(500);
    for (int i = 0; i < text.size(); ++i) {
        // A Windows line end is one line break: typing both would give two.
        if (text.at(i) == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n'))
            continue;
        const bool pair = text.at(i).isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate();
        HeldInput::typeCharacter(text.mid(i, pair ? 2 : 1));
        if (pair)
            ++i;
    }
    return true;
}

bool showMsgBox(const QByteArray& utf8Text, QString* error)
{
    QString text;
    if (!decodeUtf8(utf8Text, &text, error))
        return false;
    platform::current().ui().messageBox(QStringLiteral("提醒"), text);
    return true;
}
