#pragma once

#include <QString>

// Where the program's file and folder dialogs start: the folder the user last
// chose from in any of them, while it exists; else the desktop folder when
// the user has one; else the home folder. A folder that does not exist would
// leave the dialog's buttons greyed out until the user found another.
QString dialogStartFolder();

// Notes what the user chose in a dialog: a folder, or a file in its folder.
void rememberDialogChoice(const QString& path);
