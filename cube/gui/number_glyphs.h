#pragma once
// The numbers of the 3-D view drawn as textured quads in one batch.
//
// Why: the 3-D view and the view change draw up to 512 numbers per frame, each
// at its own depth and brightness. Drawn as GLUT bitmaps, every number is a
// separate bitmap draw for the software renderer (about 45 to 80 ms a frame on
// this machine kind); as quads from the toolkit's glyph texture (the very glyphs
// GLUT draws), the same pixels come in one draw call.
#include "toolkit/gui/glyph_atlas.h"

namespace dorvanta {

class NumberGlyphs {
 public:
  // Quads of one batch: begin, any number of adds, end.
  void begin();
  // `value` centred on x with its baseline at y, at depth z, in colour (r, g, b, alpha).
  void add(float x, float y, float z, int value, const float* colour, float alpha);
  void end();

 private:
  const toolkit::Glyph* glyphs_ = nullptr;  // Helvetica 12; null: drawn as canvas text
};

}  // namespace dorvanta
