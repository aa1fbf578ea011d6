#pragma once

#include <functional>
#include <string>

namespace toolkit {

// Placement of a text relative to its x; the value is used as a number.
enum alignment { alignLeft = 0, alignCenter = 1, alignRight = 2 };

// Formats one line of text printf style (at most 255 characters) and draws it in a
// GLUT bitmap font with its baseline at (x, y, z): starting at x, centred on x or
// ending at x by its measured width, but never starting left of the canvas edge.
// The characters are quads from a texture of the font's glyphs (glyph_atlas.h), with
// the very pixels glutBitmapCharacter draws from that raster position; the raster
// position moves on by the text's width. The colour stays current after the call.
void glWrite(float x, float y, float z, alignment align, void* font, const float* colour, char const* format,
             ...) __attribute__((format(printf, 7, 8)));

// Draws the string as it is; a percent sign is drawn, not taken as a format.
void glWrite(float x, float y, float z, alignment align, void* font, const float* colour,
             std::string const& text);

// Texts written while a batch is open are drawn together, in their order, when the last
// open batch closes: one draw instead of one per text. Open one only around code that
// draws nothing but text and changes no other drawing state, so every pixel comes out
// as if each text had been drawn at once; flush() draws what is queued before
// something else must be drawn.
class TextBatch {
 public:
  TextBatch();
  ~TextBatch();
  TextBatch(TextBatch const&) = delete;
  TextBatch& operator=(TextBatch const&) = delete;
  void flush();
};

// What glWrite drew, for screen tests.
struct DrawnText {
  std::string text;
  float x, y, z;  // as asked for
  float startX;   // where the text started after alignment and clamping
  alignment align;
  void* font;
  float colour[4];
};

// Installs a function that sees every text glWrite draws; an empty one removes it.
void setTextObserver(std::function<void(DrawnText const&)> observer);

}  // namespace toolkit
