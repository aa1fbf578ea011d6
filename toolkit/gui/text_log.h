#pragma once
// An optional record of what the window shows, for end-to-end tests. When the
// environment variable MAGIC_ARRAYS_TEXT_LOG names a file, every frame's texts (one
// "x y text" line each), then the program's status lines ("# name value"), are
// written to that file whenever they differ from the previous frame's, so a test can
// wait for what the window shows instead of sleeping.
#include <string>
#include <vector>

namespace toolkit {

// Starts the log when MAGIC_ARRAYS_TEXT_LOG is set and not empty.
void startTextLogFromEnvironment();

// Called after each frame is drawn, with the program's status lines (without "# ").
// The log adds "releases N": the mouse releases the controller had seen before the
// frame, so a test knows when its click was acted on.
void endTextLogFrame(std::vector<std::string> const& status = {});

}  // namespace toolkit
