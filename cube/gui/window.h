#pragma once
// The cube program's window and its fixed OpenGL state, shared by the program,
// the screen tests and the frame benchmark.

namespace dorvanta {

// Initialises GLUT and opens the double-buffered RGBA window with depth buffer,
// 1024x640 at (0, 0), titled `title`; then sets the fixed OpenGL state.
void openCanvasWindow(int& argc, char** argv, const char* title);
// Blending, smoothing, the alpha test that always passes, the clear colour,
// depth testing and normal rescaling.
void setOpenGlState();
// The viewport over the window and the orthographic projection onto the canvas
// (x 0..1024, y 0..640, z -1000..1000).
void canvasProjection(int width, int height);

}  // namespace dorvanta
