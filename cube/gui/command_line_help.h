/*
 * Defines what the toolkit prints for --help and --version. It is one ProgramAbout constant built
 * with designated initialisers, and its version comes from toolkit::suiteVersion. The help is a
 * raw string, so its line breaks and indentation print as written.
 */
#pragma once

// What `dorvanta --help` and `--version` print.
#include "toolkit/command_line.h"
#include "toolkit/version.h"

namespace dorvanta {

// Being inline constexpr, about is one shared object in every file that includes this header. The
// constant 2044 is 130816, the sum of 0 to 511, divided among 64 lines of 8 numbers.
inline constexpr toolkit::ProgramAbout about{
    .name = "dorvanta",
    .version = toolkit::suiteVersion,
    .usage = "Usage: dorvanta [--help | --version | FILE]",
    .help = R"(dorvanta builds an 8 x 8 x 8 magic cube of the numbers 0 to 511 (magic
constant 2044) out of binary base lines, in one 1024 x 640 window.

Menu:  Restart builds a new cube from Base Lines, a Base Line Array or Base
       Cubes; only choices that can still be completed are offered. Modify
       opens the finished cube's Transformations, Base Line Editor and Magic
       Constant screens. Save. Quit.
Mouse: click menu items, codes and buttons (in Base Cubes, click the last
       base cube again to take it back); drag the 3-D view to turn the cube;
       drag the position sliders, and the base cubes in the Base Line Editor.
Keys:  1 to 8, with the mouse over a coordinate in the Base Line Editor, set
       the zero position; Escape quits at once, without saving.
File:  Save asks for a file name in a Save dialog (cubedrop.txt by default)
       and writes the cube as text with CR LF line ends.
       Open reads it back; started with FILE, dorvanta opens it at once.
)",
};

}  // namespace dorvanta
