#pragma once
// Small drawing helpers shared by the cube program's screens: the colours, the
// fonts by number, text, outlines, quads and ellipses on the canvas.
#include <string>

#include "cube/gui/layout.h"
#include "toolkit/gui/canvas_text.h"

namespace dorvanta {

using Colour = float[4];
extern const Colour yellow, paleYellow, greenPlus, paleRed, blue, redPlus, black, white, gray;

// Fonts by the numbers the screens use: 3 8x13, 4 Times Roman 10, 5 Times Roman 24,
// 6 Helvetica 10, 7 Helvetica 12, 8 Helvetica 18.
void* fontNumber(int font);

// Draws text in font `font` (by number) and `colour`, with an alpha of its own when given.
void text(float x, float y, float z, toolkit::alignment align, int font, const float* colour,
          const std::string& s, float alpha = -1);
// printf-style convenience for numbers.
std::string format(const char* fmt, int value);

// A code name such as "C5": the letter in font 8, the digit in font 6 three
// units lower and digitDx to the right.
void twoPartLabel(float x, float y, float z, toolkit::alignment align, const float* colour, const char* name,
                  float digitDx = 11);

void setColour(const float* colour, float alpha = -1);
void lineLoop(float left, float bottom, float right, float top, float z);
void outline(const rect& r);  // at r.z
void lineLoop(const rect& r, float z);
void quad(float left, float bottom, float right, float top, float z);
void quad(const rect& r, float z);
// Filled ellipse of 41 vertices (black), or its outline in the current colour.
void ellipse(float x0, float y0, float rx, float ry, float z);
void ellipseOutline(float x0, float y0, float rx, float ry, float z);
void ellipse(const Oval& oval, float z);
void ellipseOutline(const Oval& oval, float z);

}  // namespace dorvanta
