/*
 * Holds the name, version, usage line and help text that the command line shows for --help and
 * --version.
 */
#pragma once

// What `Sorimath --help` and `--version` print.
#include "toolkit/command_line.h"
#include "toolkit/version.h"

namespace sorimath {

// The help text describes the keys, mouse controls and file handling of both screens; it has to
// change whenever those controls change.
inline constexpr toolkit::ProgramAbout about{
    .name = "Sorimath",
    .version = toolkit::suiteVersion,
    .usage = "Usage: Sorimath [--help | --version | FILE]",
    .help = R"(Sorimath builds a five-dimensional magic hypercube of order 32 of the
numbers 0 to 33554431 (magic constant 536870896) from a table of 25 rows of
five base lines, in one 1024 x 640 window.

Keys:  point at a cell of the table and type its base line: a letter A to E
       and its number, such as C7 or D127; Delete clears the cell. Any key
       stops a running search. Escape quits at once, without saving.
Mouse: VERIFY tests the rows typed so far; SEARCH, SCAN D'S, SCAN E's and
       E GROUP list compatible next base lines on the right (a second click
       stops a search). A verified table of 25 rows opens the checker: click
       an addition type, drag the position sliders, scan positions or types.
File:  SAVE asks for a file name in a Save dialog (hypercubedrop.txt by
       default) and writes the hypercube as text with CR LF line ends.
       Open reads it back; started with FILE, Sorimath opens it at once.
)",
};

}  // namespace sorimath
