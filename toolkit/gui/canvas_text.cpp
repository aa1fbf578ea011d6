/*
 * Draws one line of text at a raster position in a GLUT bitmap font. In normal render mode, when
 * the font's glyphs could be cut, the text is queued as glyph quads; otherwise each character is
 * drawn with glutBitmapCharacter. Both glWrite forms cap the text at 255 characters and end in
 * drawText, which also hands each text to the observer set with setTextObserver. A TextBatch opens
 * a glyph batch for as long as it lives.
 */
#include "toolkit/gui/canvas_text.h"

#include <GL/freeglut.h>
#include <GL/gl.h>

#include <cstdarg>
#include <cstdio>

#include "toolkit/gui/glyph_quads.h"

namespace toolkit {

namespace {

std::function<void(DrawnText const&)> textObserver;

void drawText(float x, float y, float z, alignment align, void* font, const float* colour, char const* text) {
  int const width = glutBitmapLength(font, reinterpret_cast<unsigned char const*>(text));
  // The enum value is the number of half widths to move left: a width of 40 centred on x 100
  // starts at 80; right-aligned at x 30 it would start at -10 and is clamped to 0.
  float const offset = static_cast<float>(align) * (static_cast<float>(width) * 0.5f);
  glColor4fv(colour);
  glPushMatrix();
  float startX = x - offset;
  if (startX < 0) startX = 0;
  glRasterPos3f(startX, y, z);
  // Selection and feedback see the characters as GLUT draws them.
  GLint mode = GL_RENDER;
  glGetIntegerv(GL_RENDER_MODE, &mode);
  Glyph const* glyphs = mode == GL_RENDER ? fontGlyphs(font) : nullptr;
  if (glyphs == nullptr || !queueGlyphs(glyphs, text)) {
    // Anything still queued is drawn first, so the texts keep their order on screen.
    drawQueuedGlyphs();  // what a batch holds comes first
    for (char const* c = text; *c != '\0'; ++c) glutBitmapCharacter(font, static_cast<unsigned char>(*c));
  }
  glPopMatrix();
  if (textObserver) {
    textObserver(DrawnText{text, x, y, z, startX, align, font, {colour[0], colour[1], colour[2], colour[3]}});
  }
}

}  // namespace

void glWrite(float x, float y, float z, alignment align, void* font, const float* colour, char const* format,
             ...) {
  char buffer[256];
  va_list args;
  va_start(args, format);
  // Output longer than 255 characters is cut off by vsnprintf, which always ends the buffer with a
  // terminator.
  std::vsnprintf(buffer, sizeof buffer, format, args);
  va_end(args);
  drawText(x, y, z, align, font, colour, buffer);
}

void glWrite(float x, float y, float z, alignment align, void* font, const float* colour,
             std::string const& text) {
  drawText(x, y, z, align, font, colour, text.substr(0, 255).c_str());
}

TextBatch::TextBatch() { openGlyphBatch(); }

TextBatch::~TextBatch() { closeGlyphBatch(); }

void TextBatch::flush() { drawQueuedGlyphs(); }

void setTextObserver(std::function<void(DrawnText const&)> observer) { textObserver = std::move(observer); }

}  // namespace toolkit
