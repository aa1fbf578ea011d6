/*
 * Cuts each GLUT bitmap font once into a shared 1024 x 1024 alpha texture. The font's characters
 * are drawn into an offscreen framebuffer in a 16 x 16 grid, read back as lit or unlit bytes,
 * trimmed to their boxes of lit pixels and packed left to right on shelves. The Atlas singleton
 * holds the texture, the shelf cursor each new font continues from, the glyph tables of the fonts
 * cut so far and the fonts that failed, so a repeated request is answered from these lists without
 * touching OpenGL. Cutting needs a current context with framebuffer objects.
 */
#include "toolkit/gui/glyph_atlas.h"

#define GL_GLEXT_PROTOTYPES 1
#include <GL/freeglut.h>
#include <GL/gl.h>
#include <GL/glext.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <utility>
#include <vector>

namespace toolkit {

namespace {

// One byte per texel: 1024 * 1024 bytes.
constexpr int kAtlasSize = 1024;  // square, alpha only: 1 MB
constexpr int kGap = 1;           // empty texels between boxes
// Character 0 is never drawn or placed, because every loop starts at 1, so its glyph keeps all
// zeros.
constexpr int kCharacters = 256;

using FontGlyphs = std::array<Glyph, kCharacters>;

struct Atlas {
  GLuint texture = 0;
  int shelfX = 0, shelfY = 0, shelfHeight = 0;                       // the row of boxes being filled
  // The glyph tables live on the heap, so the pointers fontGlyphs hands out stay valid when this
  // vector grows.
  std::vector<std::pair<void*, std::unique_ptr<FontGlyphs>>> fonts;  // kept in place
  // A font that failed once is never tried again; fontGlyphs returns null for it at once.
  std::vector<void*> failed;
};

Atlas& atlas() {
  static Atlas instance;
  return instance;
}

bool framebufferObjects() {
  char const* version = reinterpret_cast<char const*>(glGetString(GL_VERSION));
  // atoi reads the leading major version, e.g. "4.6 ..." gives 4; framebuffer objects are core
  // from 3.0, and below that the extension must be listed.
  if (version != nullptr && std::atoi(version) >= 3) return true;
  char const* extensions = reinterpret_cast<char const*>(glGetString(GL_EXTENSIONS));
  return extensions != nullptr && std::strstr(extensions, "GL_ARB_framebuffer_object") != nullptr;
}

// Where each character of a font is drawn in a grid of 16 x 16 cells, with the raster
// position at (originX, originY) of its cell: room for any box around it.
struct Cells {
  int width, height, originX, originY;
  int imageWidth() const { return 16 * width; }
  int imageHeight() const { return 16 * height; }
  int x(int c) const { return (c % 16) * width; }
  int y(int c) const { return (c / 16) * height; }
};

Cells cellsFor(void* font) {
  int widest = 0;
  for (int c = 1; c < kCharacters; ++c) widest = std::max(widest, glutBitmapWidth(font, c));
  int const height = glutBitmapHeight(font);
  int const margin = 8;
  // Cells get an 8-pixel margin on every side and twice the font height, with the origin placed
  // one font height plus the margin up. Example: widest 9 and height 13 give cells of 25 x 42 with
  // the origin at (8, 21), and a 400 x 672 image.
  return Cells{widest + 2 * margin, 2 * height + 2 * margin, margin, height + margin};
}

// Draws every character of the font in white on black in a framebuffer of its own and
// reads the pixels back (one byte a pixel: 255 where a character lit it). The state of
// the current context is left as it was.
std::vector<unsigned char> drawCharacters(void* font, Cells const& cells) {
  int const w = cells.imageWidth(), h = cells.imageHeight();
  GLint drawBinding = 0, readBinding = 0;
  // Framebuffer bindings are not part of the attribute stack, so they are saved here and restored
  // by hand below.
  glGetIntegerv(GL_DRAW_FRAMEBUFFER_BINDING, &drawBinding);
  glGetIntegerv(GL_READ_FRAMEBUFFER_BINDING, &readBinding);
  glPushAttrib(GL_ALL_ATTRIB_BITS);
  glPushClientAttrib(GL_CLIENT_ALL_ATTRIB_BITS);

  GLuint framebuffer = 0, colour = 0;
  glGenFramebuffers(1, &framebuffer);
  glGenRenderbuffers(1, &colour);
  glBindRenderbuffer(GL_RENDERBUFFER, colour);
  glRenderbufferStorage(GL_RENDERBUFFER, GL_RGBA8, w, h);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, colour);

  std::vector<unsigned char> lit;
  // If the framebuffer is incomplete, lit stays empty, and cutFont treats that as failure.
  if (glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE) {
    glDrawBuffer(GL_COLOR_ATTACHMENT0);
    glReadBuffer(GL_COLOR_ATTACHMENT0);
    glViewport(0, 0, w, h);
    // Every test and mode that could change or drop a written pixel is off, so the lit pixels are
    // exactly the font's bitmap bits.
    for (GLenum const cap : {GL_DEPTH_TEST, GL_STENCIL_TEST, GL_ALPHA_TEST, GL_BLEND, GL_SCISSOR_TEST,
                             GL_LIGHTING, GL_FOG, GL_TEXTURE_2D, GL_COLOR_LOGIC_OP})
      glDisable(cap);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glClearColor(0, 0, 0, 0);
    glClear(GL_COLOR_BUFFER_BIT);
    glColor4f(1, 1, 1, 1);
    for (int c = 1; c < kCharacters; ++c) {
      // glWindowPos sets the raster position in window coordinates without the matrices, so the
      // current projection does not matter.
      glWindowPos2i(cells.x(c) + cells.originX, cells.y(c) + cells.originY);
      glutBitmapCharacter(font, c);
    }
    std::vector<unsigned char> rgba(static_cast<size_t>(w) * static_cast<size_t>(h) * 4);
    glPixelStorei(GL_PACK_ALIGNMENT, 1);
    glReadPixels(0, 0, w, h, GL_RGBA, GL_UNSIGNED_BYTE, rgba.data());
    lit.resize(static_cast<size_t>(w) * static_cast<size_t>(h));
    // Reads the green byte of each RGBA pixel; white on black, a threshold of 127 gives 255 or 0.
    // Rows come bottom-up, which matches the upward y of Cells.
    for (size_t i = 0; i < lit.size(); ++i) lit[i] = rgba[4 * i + 1] > 127 ? 255 : 0;
  }

  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, static_cast<GLuint>(drawBinding));
  glBindFramebuffer(GL_READ_FRAMEBUFFER, static_cast<GLuint>(readBinding));
  glDeleteRenderbuffers(1, &colour);
  glDeleteFramebuffers(1, &framebuffer);
  glPopClientAttrib();
  glPopAttrib();
  return lit;
}

// Finds each character's box of lit pixels and places it in the atlas; false when the
// atlas has no room left.
bool placeGlyphs(void* font, Cells const& cells, std::vector<unsigned char> const& lit, FontGlyphs& glyphs) {
  Atlas& a = atlas();
  int const w = cells.imageWidth();
  for (int c = 1; c < kCharacters; ++c) {
    Glyph& g = glyphs[static_cast<size_t>(c)];
    g.advance = static_cast<float>(glutBitmapWidth(font, c));
    // The box starts empty, with x0 past the cell and x1 at -1, and grows with each lit pixel.
    int x0 = cells.width, y0 = cells.height, x1 = -1, y1 = -1;
    for (int y = 0; y < cells.height; ++y)
      for (int x = 0; x < cells.width; ++x)
        if (lit[static_cast<size_t>((cells.y(c) + y) * w + cells.x(c) + x)] != 0) {
          x0 = std::min(x0, x), x1 = std::max(x1, x);
          y0 = std::min(y0, y), y1 = std::max(y1, y);
        }
    // A character that lights nothing keeps width 0 and zero texture coordinates; only its advance
    // is set.
    if (x1 < 0) continue;
    // Offsets from the origin: a box starting at column 8 and row 18 of a cell with origin (8, 21)
    // gives left 0 and bottom -3, a descender.
    g.left = x0 - cells.originX, g.bottom = y0 - cells.originY;
    g.width = x1 - x0 + 1, g.height = y1 - y0 + 1;
    // A box too wide for the current shelf starts a new shelf above the tallest box so far plus
    // the gap.
    if (a.shelfX + g.width > kAtlasSize) {
      a.shelfX = 0, a.shelfY += a.shelfHeight + kGap, a.shelfHeight = 0;
    }
    // When there is no room, the boxes already uploaded keep their space and the shelf cursor
    // stays where it is.
    if (a.shelfY + g.height > kAtlasSize) return false;
    std::vector<unsigned char> box(static_cast<size_t>(g.width * g.height));
    for (int y = 0; y < g.height; ++y)
      for (int x = 0; x < g.width; ++x)
        box[static_cast<size_t>(y * g.width + x)] =
            lit[static_cast<size_t>((cells.y(c) + y0 + y) * w + cells.x(c) + x0 + x)];
    glTexSubImage2D(GL_TEXTURE_2D, 0, a.shelfX, a.shelfY, g.width, g.height, GL_ALPHA, GL_UNSIGNED_BYTE,
                    box.data());
    float const size = kAtlasSize;
    // Texture coordinates of the box edges: a box at x 100 of width 9 gives s0 100/1024 and s1
    // 109/1024.
    g.s0 = static_cast<float>(a.shelfX) / size, g.s1 = static_cast<float>(a.shelfX + g.width) / size;
    g.t0 = static_cast<float>(a.shelfY) / size, g.t1 = static_cast<float>(a.shelfY + g.height) / size;
    a.shelfX += g.width + kGap;
    a.shelfHeight = std::max(a.shelfHeight, g.height);
  }
  return true;
}

bool cutFont(void* font, FontGlyphs& glyphs) {
  Atlas& a = atlas();
  Cells const cells = cellsFor(font);
  GLint largest = 0;
  glGetIntegerv(GL_MAX_RENDERBUFFER_SIZE, &largest);
  // The whole grid image must fit in one renderbuffer, or the font cannot be drawn for cutting.
  if (largest < std::max(cells.imageWidth(), cells.imageHeight())) return false;
  std::vector<unsigned char> const lit = drawCharacters(font, cells);
  if (lit.empty()) return false;

  GLint bound = 0;
  glGetIntegerv(GL_TEXTURE_BINDING_2D, &bound);
  // Rows are uploaded tightly packed, which the odd-width boxes need; the previous pixel store
  // state is pushed and restored.
  glPushClientAttrib(GL_CLIENT_PIXEL_STORE_BIT);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glPixelStorei(GL_UNPACK_ROW_LENGTH, 0);
  glPixelStorei(GL_UNPACK_SKIP_ROWS, 0);
  glPixelStorei(GL_UNPACK_SKIP_PIXELS, 0);
  // The texture is created on first use, with nearest filtering so each texel maps to one pixel,
  // and filled with zeros so gaps and unused space stay transparent.
  if (a.texture == 0) {
    glGenTextures(1, &a.texture);
    glBindTexture(GL_TEXTURE_2D, a.texture);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    std::vector<unsigned char> const empty(static_cast<size_t>(kAtlasSize * kAtlasSize), 0);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_ALPHA8, kAtlasSize, kAtlasSize, 0, GL_ALPHA, GL_UNSIGNED_BYTE,
                 empty.data());
  } else {
    glBindTexture(GL_TEXTURE_2D, a.texture);
  }
  bool const placed = placeGlyphs(font, cells, lit, glyphs);
  glPopClientAttrib();
  // Puts back whatever texture the caller had bound.
  glBindTexture(GL_TEXTURE_2D, static_cast<GLuint>(bound));
  return placed;
}

}  // namespace

const Glyph* fontGlyphs(void* font) {
  Atlas& a = atlas();
  for (auto& [known, glyphs] : a.fonts)
    if (known == font) return glyphs->data();
  if (std::find(a.failed.begin(), a.failed.end(), font) != a.failed.end()) return nullptr;
  // The check runs once per process, in the context that is current at the first call.
  static bool const usable = framebufferObjects();
  auto glyphs = std::make_unique<FontGlyphs>();
  if (!usable || !cutFont(font, *glyphs)) {
    a.failed.push_back(font);
    return nullptr;
  }
  a.fonts.emplace_back(font, std::move(glyphs));
  // Returns the 256 glyphs, indexed by character code.
  return a.fonts.back().second->data();
}

// Stays 0 until the first font has been cut.
unsigned glyphTexture() { return atlas().texture; }

}  // namespace toolkit
