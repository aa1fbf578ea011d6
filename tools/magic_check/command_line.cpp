/*
 * Runs magic-check. It parses options and file names, checks each file through checkFile, and
 * prints one text line or one JSON object per file. Parsing finishes before any file is checked,
 * so an unknown option fails the run with nothing checked. The return value is the exit status:
 * allPassed, someFailed or usageError.
 */
#include "tools/magic_check/command_line.h"

#include "tools/magic_check/file_report.h"

namespace magic_check {

namespace {

constexpr const char* usage = "usage: magic-check [--json] FILE...\n";

constexpr const char* help =
    "usage: magic-check [--json] FILE...\n"
    "\n"
    "Checks magic arrays saved by dorvanta (8x8x8 cube), Quelvarin (16^4 tesseract) and\n"
    "Sorimath (order-32 5-D hypercube). Each file is recognised, read with the program's own\n"
    "strict reader (which rebuilds the array from the file's codes and checks the rest of the\n"
    "file against it), and its array is checked: every number exactly once, and every sum\n"
    "type of the program's checker, at every position and sub type, adding up to the magic\n"
    "constant. When the planes of a cube or tesseract file were edited by hand and no longer\n"
    "match its codes, the planes themselves are checked and the report says so.\n"
    "\n"
    "One line per file, for example\n"
    "  cubedrop.txt: 8x8x8 magic cube, 0..511 once, 20 sum types at 512 positions: all 2044\n"
    "or the first failure with its place: coordinates counted from 1, in the order (x,y,z),\n"
    "(w,x,y,z) or (v,w,x,y,z).\n"
    "\n"
    "  --json     one JSON array with an object per file instead of the lines\n"
    "  --help     this text\n"
    "  --version  the version\n"
    "\n"
    "Exit status: 0 when every file passes, 1 when one does not (or cannot be read),\n"
    "2 for a usage error.\n";

}  // namespace

int run(const std::vector<std::string>& arguments, std::ostream& out, std::ostream& err) {
  bool json = false, optionsEnded = false;
  std::vector<std::string> files;
  for (const std::string& argument : arguments) {
    // An argument is taken as a file name when it comes after "--", is empty, does not start with
    // '-', or is "-" alone.
    if (optionsEnded || argument.empty() || argument[0] != '-' || argument == "-") {
      files.push_back(argument);
    } else if (argument == "--") {
      optionsEnded = true;
    } else if (argument == "--help" || argument == "-h") {
      // Help and version end the run at once with allPassed; files given before them and any
      // arguments after them are ignored.
      out << help;
      return allPassed;
    } else if (argument == "--version") {
      out << "magic-check " << MAGIC_CHECK_VERSION << "\n";
      return allPassed;
    } else if (argument == "--json") {
      json = true;
    } else {
      err << "magic-check: unknown option " << argument << "\n" << usage;
      return usageError;
    }
  }
  if (files.empty()) {
    err << "magic-check: no file given\n" << usage;
    return usageError;
  }

  bool allPass = true;
  if (json) out << "[\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const FileReport report = checkFile(files[i]);
    // One failing or unreadable file makes the run return someFailed, but every file is still
    // checked and reported.
    allPass = allPass && report.passed();
    if (json) {
      // A comma follows every object but the last, which keeps the array valid JSON.
      out << "  " << reportJson(report) << (i + 1 < files.size() ? ",\n" : "\n");
    } else {
      out << reportLine(report) << "\n";
    }
    // Flushing after each file puts its result out before the next file is checked.
    out.flush();
  }
  if (json) out << "]\n";
  return allPass ? allPassed : someFailed;
}

}  // namespace magic_check
