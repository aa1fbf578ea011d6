#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Placement of a text relative to its x; the value is used as a number.
enum alignment { alignLeft = 0, alignCenter = 1, alignRight = 2 };

// Formats one line of text printf style (at most 255 characters) and draws it in a
// GLUT bitmap font with its baseline at (x, y, z): starting at x, centred on x or
// ending at x by its measured width, but never starting left of the canvas edge.
// The colour stays current after the call.
void glWrite(float x, float y, float z, alignment align, void* font, float* colour,
             char const* format, ...) __attribute__((format(printf, 7, 8)));

// Draws the string as it is; a percent sign is drawn, not taken as a format.
void glWrite(float x, float y, float z, alignment align, void* font, float* colour,
             std::string const& text);

// What glWrite drew, for screen tests.
struct DrawnText {
  std::string text;
  float x, y, z;   // as asked for
  float startX;    // where the text started after alignment and clamping
  alignment align;
  void* font;
  float colour[4];
};

// Installs a function that sees every text glWrite draws; an empty one removes it.
void setTextObserver(std::function<void(DrawnText const&)> observer);

}  // namespace toolkit
