#pragma once

// The value codes of the mouse clicker, as the page hands them to its worker.

// Window modes of the clicker: real input, or clicks posted to one window.
constexpr int CON_CLICK_MODE_COMMON = 390;
constexpr int CON_CLICK_MODE_BACKGROUND = 391;

// Where to click; also the items of the "点击位置：" combo box.
constexpr int POSITION_CURSOR = 0;
constexpr int POSITION_FIXED = 1;
constexpr int POSITION_AREAS = 2;

constexpr int CLICK_BUTTON_LEFT = 1;
constexpr int CLICK_BUTTON_RIGHT = 2;
constexpr int CLICK_BUTTON_MIDDLE = 4;

constexpr int CLICK_KIND_SINGLE = 1;
constexpr int CLICK_KIND_DOUBLE = 2;

// Items of the "点击模式：" combo box.
constexpr int CLICK_KIND_INDEX_SINGLE = 0;
constexpr int CLICK_KIND_INDEX_DOUBLE = 1;
