#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "hypercube/core/state.h"

// The strict reader of the hypercube's text file (see file.h): it rebuilds the
// hypercube from the 25 x 5 table of base lines and checks the five magic lines,
// which define every cell, against that rebuild.
namespace hypercube {

// What a hypercube file holds: its table of base lines and its magic lines.
struct HypercubeFile {
  int codes[25][5] = {};       // base line codes, rows 0 to 24, columns v to z
  std::string texts[25][5];    // their texts as written ("E7114")
  int magicLines[32][5] = {};  // entry t of the magic line of dimension d, [t][d]
};

// The file exactly as Sorimath saves it (CR LF or LF line ends), or nothing and
// `error` set to the first problem ("line N: ...").
std::optional<HypercubeFile> readHypercubeFile(std::string_view text, std::string& error);

// Shows a file's hypercube as completed: its table typed in and verified, the
// magic lines kept as the finished hypercube's.
void applyHypercubeFile(HypercubeState& state, const HypercubeFile& file);

}  // namespace hypercube
