#pragma once
// The numbers of the 3-D view drawn as textured quads in one batch.
//
// Why: the 3-D view and the view change draw up to 512 numbers per frame, each
// at its own depth and brightness. Drawn as GLUT bitmaps, every number is a
// separate bitmap draw for the software renderer (about 45 to 80 ms a frame on
// this machine kind); as quads from a texture of the ten digits, cut from the
// very glyphs GLUT draws, the same pixels come in one draw call.

namespace dorvanta {

class NumberGlyphs {
 public:
  // Cuts the digits of Helvetica 12 out of the back buffer once; call before
  // the frame is cleared (it draws into the back buffer). Needs the canvas projection.
  void prepare();
  // Quads of one batch: begin, any number of adds, end.
  void begin();
  // `value` centred on x with its baseline at y, at depth z, in colour (r, g, b, alpha).
  void add(float x, float y, float z, int value, const float* colour, float alpha);
  void end();

 private:
  unsigned texture_ = 0;
  int advance_[10] = {};
};

}  // namespace dorvanta
