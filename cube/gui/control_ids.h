#pragma once
// What a press landed on. A release acts only on the control its press landed
// on, so every screen names the control under the mouse with one of these.
// Numbers below 100 are a screen's own item numbers (elem, cubShift); the
// screens never share a press, since only the menu changes the screen.

namespace dorvanta::controls {

constexpr int kUnclaimed = -1;  // a press that no control has claimed yet
constexpr int kEmpty = 0;       // the canvas where no control is drawn

constexpr int reverseButton(int axis) { return 100 + axis; }  // 1..3
constexpr int dragHandle(int upDown) { return 200 + upDown; }  // 1..12
constexpr int typeButton(int type) { return 300 + type; }      // 0..19
constexpr int subTypeButton(int sub) { return 400 + sub; }     // 0..3
constexpr int kScanTypes = 500;
constexpr int kScanPositions = 501;
constexpr int kOutsideOptionList = 600;                         // Base Line Array
constexpr int menuItem(int item) { return 1000 + item; }       // 1..4
constexpr int cell(int x, int y, int z) { return 2000 + x + 8 * y + 64 * z; }

}  // namespace dorvanta::controls
