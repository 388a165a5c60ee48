#pragma once

// Value codes of the macro commands. They are stored in script files as
// decimal text, so they stay plain ints.
namespace hong {

// Action codes: the kind of a command or of a tree row.
constexpr int MoveTo = 0;
constexpr int Waiting = 1;
constexpr int PointerTap = 2;
constexpr int MousePress = 3;
constexpr int MouseUp = 4;
constexpr int KeyClick = 5;
constexpr int KeyPress = 6;
constexpr int KeyUp = 7;
constexpr int TextInput = 8;
constexpr int ClickImg = 9;
constexpr int While = 11;
constexpr int If = 12;
constexpr int Else = 13;
constexpr int HoverImg = 14;
constexpr int GetMousePos = 15;
constexpr int WhileEndMarker = 16; // tree row only, no command
constexpr int IfEndMarker = 17;    // tree row only, no command
constexpr int SearchImg = 18;
constexpr int WaitingImg = 19;
constexpr int WhileBreak = 20;
constexpr int MsgBox = 21;
constexpr int OSExit = 22;
constexpr int MouseWheelScroll = 23;

// Position source of a move or click.
constexpr int PosFixed = 370;
constexpr int PosVariables = 371;
constexpr int PosCursor = 372;

// Mouse buttons of clicks, presses and releases (3 is not used).
constexpr int ButtonLeft = 1;
constexpr int ButtonRight = 2;
constexpr int ButtonMiddle = 4;
constexpr int ButtonX1 = 5;
constexpr int ButtonX2 = 6;

// Image click kind.
constexpr int ImgSingleClick = 0;
constexpr int ImgDoubleClick = 1;

// How the tests of a condition are joined.
constexpr int RelationAnd = 360;
constexpr int RelationOr = 361;

// Condition operators.
constexpr int OperGreater = 300;
constexpr int OperGreaterEqual = 301;
constexpr int OperLess = 302;
constexpr int OperLessEqual = 303;
constexpr int OperEqual = 304;
constexpr int OperEqualTrue = 305;
constexpr int OperEqualFalse = 306;
constexpr int OperNotEqual = 307;

// Wheel direction.
constexpr int WheelUp = 385;
constexpr int WheelDown = 386;

// No key, no loop limit.
constexpr int NoKey = -1;
constexpr int EndlessLoop = -1;

} // namespace hong
