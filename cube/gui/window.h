#pragma once
// The cube program's fixed OpenGL state, shared by the program, the screen tests
// and the frame benchmark. The window itself is the toolkit's canvas window.

namespace dorvanta {

// Blending, smoothing, the alpha test that always passes, depth testing and
// normal rescaling; leaves the projection matrix selected.
void setOpenGlState();

}  // namespace dorvanta
