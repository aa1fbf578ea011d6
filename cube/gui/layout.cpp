#include "cube/gui/layout.h"

#include <cmath>

#include "cube/gui/control_ids.h"
#include "cube/gui/dorvanta_state.h"

namespace dorvanta {

const CanvasRect buildText[12] = {
    {55, 606, 105, 629, 0},  {47, 577, 113, 600, 0},  {45, 548, 115, 571, 0},
    {57, 519, 103, 542, 0},  {28, 606, 132, 629, 20}, {10, 577, 150, 600, 20},
    {26, 548, 134, 571, 20}, {42, 520, 118, 543, 20}, {11, 606, 149, 629, 20},
    {9, 577, 151, 600, 20},  {8, 548, 152, 571, 20},  {10, 520, 150, 543, 20},
};

const CanvasRect openText = {4, 606, 52, 629, 0};

const CanvasRect endText[10] = {
    {225, 605, 402, 630, 0}, {225, 575, 380, 600, 0}, {225, 550, 383, 575, 0},
    {225, 520, 378, 545, 0}, {681, 570, 800, 595, 0}, {652, 545, 800, 570, 0},
    {652, 520, 800, 545, 0}, {915, 570, 999, 595, 0}, {908, 545, 999, 570, 0},
    {885, 520, 999, 545, 0},
};

const CanvasRect checkText[20] = {
    {183, 590, 247, 608, 0}, {158, 570, 272, 588, 0}, {158, 550, 272, 568, 0},
    {158, 530, 272, 548, 0}, {168, 510, 262, 528, 0}, {308, 590, 392, 608, 0},
    {296, 570, 404, 588, 0}, {296, 550, 404, 568, 0}, {310, 530, 390, 548, 0},
    {302, 510, 398, 528, 0}, {467, 590, 553, 608, 0}, {449, 570, 571, 588, 0},
    {449, 550, 571, 568, 0}, {449, 530, 571, 548, 0}, {431, 510, 589, 528, 0},
    {615, 590, 775, 608, 0}, {615, 570, 775, 588, 0}, {600, 550, 790, 568, 0},
    {600, 530, 790, 548, 0}, {600, 510, 790, 528, 0},
};

const CanvasRect orientationText[4] = {
    {840, 590, 960, 608, 0}, {840, 570, 960, 588, 0},
    {840, 550, 960, 568, 0}, {840, 530, 960, 548, 0},
};

bool overMenuItem(const CanvasRect& r, int x, int y) {
  return r.left <= static_cast<float>(x) && static_cast<float>(x) <= r.right &&
         r.bottom - 3 <= static_cast<float>(y) && static_cast<float>(y) <= r.top - 3;
}

int menuItemAt(int first, int last, int x, int y) {
  for (int item = last; item >= first; --item)
    if (overMenuItem(buildText[item - 1], x, y)) return item;
  return 0;
}

bool squaresCellAt(int mousex, int mousey, int top, int& x, int& y, int& z) {
  for (int layer = 0; layer < 8; ++layer)
    for (int row = 0; row < 8; ++row)
      for (int column = 0; column < 8; ++column) {
        double const cx = 28 + 256 * (layer % 4) + 29 * column;
        double const cy = top - 256 * (layer / 4) - 29 * row;
        if (std::fabs(cx - mousex) < 14.5 && std::fabs(cy - mousey) < 14.5) {
          x = column;
          y = row;
          z = layer;
          return true;
        }
      }
  return false;
}

namespace {
bool within(int v, int low, int high) { return low <= v && v <= high; }
}  // namespace

int arrayHandleAt(int x, int y) {
  int handle = grabs::kNothing;
  for (int col = 0; col < 9; ++col)
    if (within(x, 203 + 80 * col, 269 + 80 * col) && y > 618 && y <= 637) handle = grabs::column(col);
  for (int r = 0; r < 3; ++r)
    if (within(x, 128, 194) && within(y, 588 - 37 * r, 606 - 37 * r)) handle = grabs::row(r);
  return handle;
}

int editorHandleAt(int x, int y) {
  int handle = grabs::kNothing;
  for (int col = 0; col < 9; ++col)
    if (within(x, 239 + 29 * col, 259 + 29 * col) && y > 592 && y <= 613) handle = grabs::column(col);
  for (int a = 0; a < 3; ++a)
    if (within(x, 215, 235) && within(y, 573 - 20 * a, 591 - 20 * a)) handle = grabs::row(a);
  return handle;
}

toolkit::SliderKnob sliderKnob(int k, int value) { return {45 + 50 * k, 399 - 18 * value}; }

int sliderKnobAt(const ControllerState& c, int x, int y) {
  toolkit::SliderKnob const knobs[3] = {sliderKnob(0, c.xCheckSquare), sliderKnob(1, c.yCheckSquare),
                                        sliderKnob(2, c.zCheckSquare)};
  return toolkit::knobUnder(knobs, x, y);
}

}  // namespace dorvanta
