#pragma once

class QCoreApplication;

// Gives the toolkit's own dialogs (the file chooser, the message box's
// buttons) the interface's language, Chinese, from the toolkit's installed
// translations. False, with a warning, when they are not installed: the
// dialogs then speak English.
bool installToolkitTranslation(QCoreApplication& app);
