#pragma once
// A message over the middle of the canvas, in front of everything: a framed box with
// a heading, the message (wrapped) and "Click to go on." The program keeps the
// message and lets the next click close it.
#include <string>
#include <vector>

namespace toolkit {

void drawMessageBox(std::string const& heading, std::string const& message);

// The message cut into lines of at most `width` characters, at blanks where it can.
std::vector<std::string> wrappedLines(std::string const& message, std::size_t width);

}  // namespace toolkit
