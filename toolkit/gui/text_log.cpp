/*
 * When an environment variable names a path, each drawn text is added to the current frame as "x y
 * text". At the frame's end, the status lines and the release count follow as "#" lines. The frame
 * is written only when it differs from the last one written.
 */
#include "toolkit/gui/text_log.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>

#include "toolkit/gui/canvas_text.h"
#include "toolkit/gui/program_shell.h"

namespace toolkit {

namespace {
std::string logPath;
std::string frame, lastWritten;
}  // namespace

void startTextLogFromEnvironment() {
  char const* path = std::getenv("MAGIC_ARRAYS_TEXT_LOG");
  if (path == nullptr || *path == '\0') return;
  logPath = path;
  setTextObserver([](DrawnText const& text) {
    char place[64];
    std::snprintf(place, sizeof place, "%g %g ", static_cast<double>(text.x), static_cast<double>(text.y));
    frame += place + text.text + '\n';
  });
}

void endTextLogFrame(std::vector<std::string> const& status) {
  if (logPath.empty()) return;
  for (std::string const& line : status) frame += "# " + line + '\n';
  frame += "# releases " + std::to_string(releasesBeforeLastPass()) + '\n';
  if (frame != lastWritten) {
    // Written aside and renamed, so a reader never sees half a frame.
    std::string const aside = logPath + ".part";
    std::ofstream(aside, std::ios::binary) << frame;
    std::rename(aside.c_str(), logPath.c_str());
    lastWritten = frame;
  }
  // Cleared even when nothing was written, so the next frame starts empty.
  frame.clear();
}

}  // namespace toolkit
