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

// The program's side of the GLUT callbacks. The input ones only record.
struct CanvasCallbacks {
  void (*display)();
  void (*idle)();                            // registered once the window is visible
  bool (*keyboard)(unsigned char key);       // true: end the program at once, status 0
  void (*mouse)(bool down);                  // a press or a release, any button
  void (*posit)(int x, int y, int windowWidth, int windowHeight);  // motion, with or without a button
  void (*reshape)(int width, int height) = canvasProjection;
  // True while the window changes by itself (an animation, a spin, a scan or search
  // step, a blinking label): passes and frames keep coming. Otherwise the program
  // sleeps in the main loop until input arrives. Null: always busy.
  bool (*busy)() = nullptr;
};

// Registers the callbacks and runs the GLUT main loop, which never returns.
[[noreturn]] void runCanvasProgram(CanvasCallbacks const& callbacks);

// The mouse releases handed to the program before its latest idle pass began.
long releasesBeforeLastPass();

}  // namespace toolkit
