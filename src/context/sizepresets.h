#pragma once

#include <QSize>

// Fixed widget sizes, each in a normal and a compact form chosen by the
// small-screen flag of the program-wide values. A preset that fixes only one
// dimension leaves the other 0.
namespace SizePresets {

// Main window and its bars.
QSize mainWindow();
QSize titleBar();
QSize titleIcon();
QSize titleBtn();
QSize titleBtnIcon();
QSize toolBtn();
QSize toolBtnIcon();
QSize bottomBar();

// Standard controls: action buttons, line edits and combo boxes.
QSize operBtn();
QSize operBtnIcon();
QSize gridRowHeight();

// List tables of the script pages.
QSize tableHeader();
QSize tableRow();
QSize listCheckColumn();
QSize listNameColumn();
QSize listStatusColumn();
QSize centreNumberColumn();
QSize centreNameColumn();
QSize centreUploaderColumn();

// Dialogs and overlays.
QSize myDialog();
QSize textDialog();
QSize keyPressDialog();
QSize getHWNDWinDialog();
QSize crosshair();
QSize hongDialog();
QSize addCommandDialog();
QSize addAreaDialog();
QSize recordDialog();
QSize inputTimeDialog();
QSize imgShowWT();
QSize helpWT();
QSize scriptHelpWT();

} // namespace SizePresets
