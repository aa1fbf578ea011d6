#pragma once
// Texts as quads from the glyph texture, queued and drawn in one go.
#include "toolkit/gui/glyph_atlas.h"

namespace toolkit {

// Queues the characters of `text` as glBitmap would place them from the current raster
// position (its colour and depth; nothing when it is invalid) and moves the raster
// position on by the text's width. The queue is drawn at once unless a batch is open.
// False, with nothing done, for a text whose pixels the quads cannot reproduce (one
// of alpha 0); it is to be drawn as bitmaps.
bool queueGlyphs(Glyph const* glyphs, char const* text);

// While at least one batch is open the queue grows; closing the last one draws it.
void openGlyphBatch();
void closeGlyphBatch();

// Draws what is queued, in the order it was queued, in one draw.
void drawQueuedGlyphs();

}  // namespace toolkit
