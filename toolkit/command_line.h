#pragma once

#include <iosfwd>
#include <optional>
#include <string>
#include <string_view>

namespace toolkit {

// What a program tells about itself on its command line.
struct ProgramAbout {
  std::string_view name;     // as typed, e.g. "dorvanta"
  std::string_view version;  // e.g. "1.0.0"
  std::string_view usage;    // one line, e.g. "Usage: dorvanta [--help | --version]"
  std::string_view help;     // what the program is, its keys and mouse, the file it writes
};

// The outcome of reading the command line: either the program ends at once with
// exitCode (after --help, --version or a usage error), or it goes on, with the
// one plain argument if there was one (a file to open).
struct CommandLine {
  std::optional<int> exitCode;
  std::optional<std::string> file;
};

// Reads the options before anything needs a display: --help and -h print the
// usage line, the help and the options on out, --version prints "<name> <version>" on out, both exit 0; an
// unknown option or a second plain argument prints the reason and the usage on
// err and exits 2. "--" ends the options.
CommandLine readCommandLine(int argc, char const* const* argv, ProgramAbout const& about, std::ostream& out,
                            std::ostream& err);

// The same on standard output and standard error.
CommandLine readCommandLine(int argc, char const* const* argv, ProgramAbout const& about);

}  // namespace toolkit
