#pragma once
// The one window every program draws in: 1024x640 at (0, 0), and the
// orthographic projection that maps the fixed canvas onto it.

namespace toolkit {

// Initialises GLUT and opens the double-buffered RGBA window with depth buffer,
// 1024x640 at (0, 0), titled `title`, with the suite's clear colour.
void openCanvasWindow(int& argc, char** argv, char const* title);

// For screen tests: opens the window once per process and sets the projection.
void ensureCanvasWindow(char const* title);

// The viewport over the whole window and the orthographic projection onto the
// canvas (x 0..1024, y 0..640, z -1000..1000), so the canvas stretches with the window.
void canvasProjection(int width, int height);

}  // namespace toolkit
