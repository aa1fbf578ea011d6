/*
 * Holds the program's description for --help and --version as one constant toolkit::ProgramAbout,
 * with its name, the suite version, the usage line and a help text covering building, mouse, keys
 * and files.
 */
#pragma once

// What `Quelvarin --help` and `--version` print.
#include "toolkit/command_line.h"
#include "toolkit/version.h"

namespace quelvarin {

// The raw string keeps its line breaks and its indentation under Build:, Mouse: and File: exactly
// as written, and it ends with a newline. The constant 524280 is 16 numbers whose average is 65535
// / 2.
inline constexpr toolkit::ProgramAbout about{
    .name = "Quelvarin",
    .version = toolkit::suiteVersion,
    .usage = "Usage: Quelvarin [--help | --version | FILE]",
    .help = R"(Quelvarin builds a 16 x 16 x 16 x 16 magic tesseract of the numbers 0 to
65535 (magic constant 524280) out of binary base lines, in one 1024 x 640
window.

Build: pick a code for each axis of each of the sixteen base tesseracts;
       grey codes are not offered and BACK steps back. Once it is complete,
       edit its table of base lines (RESET, RESTART, TRADITIONAL), view any
       of its 256 planes (CHANGE?) and check 39 types of magic sums (MAGIC
       CONSTANT), scanning positions and types if you like.
Mouse: click codes and buttons; hover a code to see its 16 bits; drag base
       tesseracts, axes, axis letters and the position sliders.
Keys:  Escape quits at once, without saving.
File:  SAVE asks for a file name in a Save dialog (tesseractdrop.txt by
       default) and writes the tesseract as text with CR LF line ends.
       Open reads it back; started with FILE, Quelvarin opens it at once.
)",
};

}  // namespace quelvarin
