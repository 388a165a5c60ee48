#pragma once

class QLabel;
class QLineEdit;
class QPushButton;
class QString;
class QWidget;

// The pieces the command forms share, so that every form looks alike.

// A line edit of the standard height and the given width.
QLineEdit* formEdit(int width, QWidget* parent = nullptr);

// A text between the fields of one row, as high as the fields.
QLabel* formText(const QString& text, QWidget* parent = nullptr);

// A secondary button of a form (pick a position, choose a key or a
// picture): blue outline on white, of the standard height.
QPushButton* formButton(const QString& text, QWidget* parent = nullptr);

// The standard width of a form's short fields and of its drop-downs.
int shortFieldWidth();
int comboWidth();
