#pragma once
// Drawing helpers shared by Quelvarin's screens: the colours, outlines and flat quads.
#include "toolkit/gui/canvas_text.h"
#include "toolkit/rectangles.h"

namespace quelvarin::draw {

// Colours (RGBA), for glWrite and the outlines and fills.
inline constexpr float white[4] = {1, 1, 1, 1};
inline constexpr float blue[4] = {0, 0, 1, 1};
inline constexpr float paleRed[4] = {1, 0.7f, 0.7f, 1};
inline constexpr float gray[4] = {0.7f, 0.7f, 0.7f, 1};
inline constexpr float yellow[4] = {1, 1, 0, 1};
inline constexpr float greenPlus[4] = {0, 1, 0, 1};
inline constexpr float paleYellow[4] = {1, 1, 0.85f, 1};
inline constexpr float black[4] = {0, 0, 0, 1};

void setColour(const float* colour);
// A line loop through the corners of r (nothing visible for an all-zero rect).
void outline(toolkit::rect r);
void outline(toolkit::rect r, const float* colour);
// A filled quad from (left, bottom) to (right, top) at depth z.
void fill(float left, float right, float top, float bottom, float z, const float* colour);
// A filled triangle at depth z.
void triangle(float x0, float y0, float x1, float y1, float x2, float y2, float z, const float* colour);

}  // namespace quelvarin::draw

namespace quelvarin {
// Canvas coordinates are floats; most positions are computed as ints.
constexpr float fl(int v) { return static_cast<float>(v); }
}  // namespace quelvarin
