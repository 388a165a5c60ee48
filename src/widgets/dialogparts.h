#pragma once

class QFrame;
class QPushButton;
class QString;
class QWidget;

// The pieces the program's dialogs and list pages share, so that they look
// alike.

// A dialog's "确定" and "取消": standard size, pointing hand, the first blue
// and the default button, the second grey.
void styleDialogButtons(QPushButton* ok, QPushButton* cancel);

// The white panel of a notice or question, with its soft shadow. The shadow
// belongs to an inner panel: a top-level window cannot draw outside its own
// frame.
QFrame* shadowPanel(QWidget* parent);

// Asks for a folder ("选择目录"), starting where dialogStartFolder() says;
// empty when the user cancels.
QString chooseFolder(QWidget* parent);

// A flat, blue, link-like button of a list row.
QPushButton* linkButton(const QString& text, const char* objectName, QWidget* parent);
