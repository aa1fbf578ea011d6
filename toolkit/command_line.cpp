/*
 * Scans the arguments once, from the first after the program name, taking options until "--" and
 * keeping at most one plain argument as the file. Help, version and usage errors end the scan at
 * once with an exit code, so later arguments are never looked at. The output streams are
 * parameters so the printed text can be captured; the shorter overload passes standard output and
 * standard error.
 */
#include "toolkit/command_line.h"

#include <iostream>

namespace toolkit {

namespace {

CommandLine usageError(ProgramAbout const& about, std::string_view reason, std::ostream& err) {
  err << about.name << ": " << reason << '\n'
      << about.usage << '\n'
      << "Try '" << about.name << " --help' for more information.\n";
  return {.exitCode = 2, .file = {}};
}

}  // namespace

CommandLine readCommandLine(int argc, char const* const* argv, ProgramAbout const& about, std::ostream& out,
                            std::ostream& err) {
  CommandLine result;
  bool optionsEnded = false;
  for (int i = 1; i < argc; ++i) {
    std::string_view const argument = argv[i];
    // A lone "-" has size 1 and so is a plain argument, the file; after "--" an argument like "-x"
    // is a file too.
    bool const isOption = !optionsEnded && argument.size() > 1 && argument.front() == '-';
    if (isOption && argument == "--") {
      optionsEnded = true;
    } else if (isOption && (argument == "--help" || argument == "-h")) {
      out << about.usage << '\n' << about.help;
      // Adds a newline only when the help does not end in one, so a blank line always comes before
      // the options list.
      if (!about.help.empty() && about.help.back() != '\n') out << '\n';
      out << "\nOptions:\n"
             "  -h, --help     show this help and exit\n"
             "      --version  show the version and exit\n";
      // Flushed here because the caller is expected to exit right after, with the exit code.
      out.flush();
      return {.exitCode = 0, .file = {}};
    } else if (isOption && argument == "--version") {
      out << about.name << ' ' << about.version << '\n';
      out.flush();
      return {.exitCode = 0, .file = {}};
    } else if (isOption) {
      return usageError(about, "unknown option '" + std::string(argument) + "'", err);
    } else if (result.file) {
      return usageError(about, "one file at most, not also '" + std::string(argument) + "'", err);
    } else {
      result.file = std::string(argument);
    }
  }
  // With no plain argument both members stay empty; an unset exitCode means the program goes on.
  return result;
}

CommandLine readCommandLine(int argc, char const* const* argv, ProgramAbout const& about) {
  return readCommandLine(argc, argv, about, std::cout, std::cerr);
}

}  // namespace toolkit
