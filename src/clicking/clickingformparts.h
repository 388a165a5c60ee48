#pragma once

class QLabel;
class QPushButton;
class QString;
class QWidget;

// The pieces the clicking pages' forms share, so that the two pages and the
// area dialog look alike.

// A label of a form's first column, right-aligned against its field.
QLabel* formLabel(const QString& text, QWidget* parent);

// A secondary button of a form (change the hot-key, pick a position, add an
// area): blue outline on white, of the standard height. A small one keeps
// less room beside its text.
void makeSecondaryButton(QPushButton* button, bool small = false);

// The stop button beside the blue start button: grey, so that the two do not
// read as the same action.
void makeStopButton(QPushButton* button);
