#pragma once

class MyComboBox;
class QWidget;

// The drop-down of a mouse button, its data the button code: left, right,
// middle and the two side buttons.
MyComboBox* mouseButtonCom(QWidget* parent = nullptr);
