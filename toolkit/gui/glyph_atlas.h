#pragma once
// The characters of the GLUT bitmap fonts, cut once into one texture.
//
// Why: drawn as GLUT bitmaps every character is a draw of its own for the
// software renderer, and a screen with a few thousand characters took 20 to 45 ms
// of CPU a frame. Cut from the very pixels GLUT draws and drawn as textured quads,
// a whole text is one draw with the same pixels.

namespace toolkit {

// One character of a font: where its pixels lie and where they are in the texture.
struct Glyph {
  // The lowest, leftmost pixel of its box, counted from the pixel that holds the
  // raster position; width 0 for a character that lights no pixel.
  int left = 0, bottom = 0, width = 0, height = 0;
  float s0 = 0, t0 = 0, s1 = 0, t1 = 0;  // its box in the texture
  float advance = 0;                     // how far the raster position moves on
};

// The 256 characters of a GLUT bitmap font, cut the first time it is asked for
// (which needs the current OpenGL context and leaves its state as it was); null
// when they cannot be cut (no framebuffer objects, or the texture is full).
const Glyph* fontGlyphs(void* font);

// The texture of every glyph cut so far: alpha 1 on a glyph's pixels, 0 elsewhere.
unsigned glyphTexture();

// The pixel that holds a raster coordinate, as OpenGL places bitmaps.
inline int rasterPixel(float coordinate) {
  float const placed = coordinate + 0.0001f;
  int const truncated = static_cast<int>(placed);
  return placed < static_cast<float>(truncated) ? truncated - 1 : truncated;
}

}  // namespace toolkit
