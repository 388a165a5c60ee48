#pragma once

#include <QString>

class QKeyEvent;

// What the mouse clicker's start checks look at, as the form holds it.
struct ConClickForm {
    int intervalIndex = 0;
    QString customIntervalText;
    int positionIndex = 0;
    QString xText;
    QString yText;
    QString areaText;
    int clickKindIndex = 0;
};

// The notice that refuses a start or a stop of the mouse clicker, or an
// empty text when it may go ahead. The checks run in this order and the first failure is
// the notice: empty custom interval, empty X, empty Y (texts as typed, so
// blanks pass), no areas, and a double click at a rate other than the custom
// interval (double clicks are offered at a chosen interval only).
QString conClickCheckNotice(const ConClickForm& form);

// The same for the key presser: no key chosen, then an empty custom interval.
QString keyClickCheckNotice(int keyCode, int intervalIndex, const QString& customIntervalText);

// Whether a key the page's hook hands over toggles the run: the first press
// of the hot-key only (a held key repeats its press, and holding it a moment
// too long would start and stop again and again), and no start while one of
// the page's own dialogs or overlays has the keyboard.
bool hotKeyToggles(const QKeyEvent& event, int winKey, int hotKey, bool running, bool dialogOpen);

// A coordinate edit's value: the trimmed text as a decimal integer, 0 when it
// is not one, -1 when it is empty.
int coordinateFromText(const QString& text);
