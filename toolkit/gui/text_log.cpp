#include "toolkit/gui/text_log.h"

#include <cstdio>
#include <fstream>
#include <string>

#include "toolkit/gui/canvas_text.h"

namespace toolkit {

namespace {
std::string logPath;
std::string frame, lastWritten;
}  // namespace

void startTextLog(const char* path) {
  if (path == nullptr || *path == '\0') return;
  logPath = path;
  setTextObserver([](DrawnText const& text) {
    char place[64];
    std::snprintf(place, sizeof place, "%g %g ", static_cast<double>(text.x), static_cast<double>(text.y));
    frame += place + text.text + '\n';
  });
}

void endTextLogFrame() {
  if (logPath.empty()) return;
  if (frame != lastWritten) {
    // Written aside and renamed, so a reader never sees half a frame.
    std::string const aside = logPath + ".part";
    std::ofstream(aside, std::ios::binary) << frame;
    std::rename(aside.c_str(), logPath.c_str());
    lastWritten = frame;
  }
  frame.clear();
}

}  // namespace toolkit
