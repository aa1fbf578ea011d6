#pragma once
// An optional record of the texts on screen, for end-to-end tests: when started with a
// path, every frame's texts (one "x y text" line each) are written to that file whenever
// they differ from the previous frame's, so a test can read what the window shows.
namespace toolkit {

// Does nothing when path is null or empty.
void startTextLog(const char* path);
// Called after each frame is drawn.
void endTextLogFrame();

}  // namespace toolkit
