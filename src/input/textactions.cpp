#include "input/inputactions.h"

#include "platform/platform.h"

#include <QDebug>
#include <QTextCodec>

namespace {

constexpr int kVkControl = 0x11;
constexpr int kVkV = 0x56;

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
    // Pasting whatever the clipboard held before would type the wrong text.
    if (!platform::current().ui().setClipboardText(text)) {
        qWarning() << "sayString: the clipboard refused the text, nothing typed";
        if (error)
            *error = QStringLiteral("clipboard unavailable");
        return false;
    }
    mouseLeftClickOnOriLoc();
    mSleep(500);
    keyDown(kVkControl);
    keyDown(kVkV);
    mSleep(50);
    keyUp(kVkV);
    keyUp(kVkControl);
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
