#pragma once
// One file checked by magic-check: which program saved it, whether it reads, and
// the check of its array; as one line of text or as a JSON object.
#include <string>
#include <string_view>

#include "tools/magic_check/array_check.h"

namespace magic_check {

enum class Kind { unknown, cube, tesseract, hypercube };

// Which program's file the text looks like, from its first three lines.
Kind kindOf(std::string_view text);

struct FileReport {
  std::string name;  // as given on the command line
  Kind kind = Kind::unknown;
  std::string readError;  // empty when the file was read
  // Set when the planes of a cube or tesseract file no longer match its codes:
  // the planes were then checked on their own, and this says where they differ.
  std::string codesMismatch;
  ArrayCheck check;

  bool passed() const { return readError.empty() && check.passed(); }
};

// Reads the file (at most toolkit::kSavedFileLimit bytes) and checks it.
FileReport checkFile(const std::string& path);
// Checks a file's text; `name` is only reported.
FileReport checkText(const std::string& name, std::string_view text);

// "NAME: 8x8x8 magic cube, 0..511 once, 20 sum types at 512 positions: all 2044",
// or the first failure with its place.
std::string reportLine(const FileReport& report);
// The same as one JSON object (no line end).
std::string reportJson(const FileReport& report);

}  // namespace magic_check
