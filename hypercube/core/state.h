#pragma once

#include <string>

namespace hypercube {

// What is wrong with the base-line table: what validate found, or why a search of the
// edit screen refused to start. Each has its text on the edit screen.
enum class Warning {
  none,
  firstRowIncomplete,      // row 0 has an empty cell (an empty table too)
  partialRow,              // a row with letters has an empty cell
  skippedRow,              // an empty row lies above a row with letters
  rowLacksLetter,          // a row lacks one of A to E
  dScanNeedsRow,           // SCAN D's: the last row must hold A, B, C and E, its D blank
  eScanNeedsRow,           // SCAN E's: the last row must hold A, B, C and D, its E blank
  dScanRowsAboveInvalid,   // SCAN D's: the rows above the last are not uniform
  eScanRowsAboveInvalid,   // SCAN E's: the same
  eGroupNeedsRow,          // E GROUP: as SCAN E's
  eGroupRowsAboveInvalid,  // E GROUP: the rows above the last are not uniform
  eGroupColumnFull,        // E GROUP: the column already holds five E lines
  eGroupIncompatible,      // E GROUP: the column's E lines are not balanced
  rowSearchRowsInvalid,    // SEARCH: the rows in use are not uniform
};

// What validate's uniformity test found, when there was no warning.
enum class Verdict {
  none,             // not tested
  passed,           // the rows in use are uniform
  incompatible,     // they are not
  complete,         // all 25 rows are in use and uniform: the hypercube is finished
  passedScanning,   // passed, with the scan flag set
  rowsAbovePassed,  // scanning the last row: the rows above it are uniform
};

// The state of the hypercube program's numbers: the base-line table, the
// candidate list, the magic lines, the results of validation and of the
// searches, and the checker. One instance lives for the whole run.
struct HypercubeState {
  HypercubeState();

  // Base-line table. Row i gives bit i of every number; column d is dimension
  // v, w, x, y, z. baseLines = baseLineNumeric x baseLineAlpha, 0 = empty; row
  // 25 stays empty and ends every scan for an empty row.
  int baseLines[26][5] = {};
  int baseLineAlpha[25][5] = {};    // letter pattern, 0 = no letter
  int baseLineNumeric[25][5] = {};  // index + 1, 0 = no index yet
  std::string alphaBaseLines[25][5];

  // Candidate list of the searches, read row by row; "-" when cleared.
  std::string potBaseLines[25][5];

  // Magic lines of the rows last tested: entry t of dimension d's line holds the
  // bits of position t. Cell (v, w, x, y, z) = rows[v] ^ colu[w] ^ pill[x] ^
  // file[y] ^ five[z].
  int rows[32] = {};
  int colu[32] = {};
  int pill[32] = {};
  int file[32] = {};
  int five[32] = {};
  // The finished hypercube's magic lines, [t][d] (what the checker screen shows
  // and the file holds).
  int showHypercube[32][5] = {};

  // Results of validate: rows 0 to order - 1 are in use.
  int order = 0;
  Warning warning = Warning::none;
  Verdict good = Verdict::none;

  // Searches.
  int hits = 0;       // hits of the running search; 1000: E group incompatible
  int dSpot = 0;      // column of the D scan's free cell
  int eSpot = 0;      // column of the E scan's (or E group's) free cell
  int group[5] = {};  // E group search: the column's E codes, then the free cell
  int member = 0;     // how many of group are in use

  // Checker.
  int type = 0;
  int subType = 0;
  int maxSubType = 5;
  int slide[5] = {};
  int sumNums[33] = {};
  int addPos[32][5] = {};
};

// Sets all 125 entries of the candidate list to "-".
void clearCandidates(HypercubeState& state);

// The magic line of dimension d (0 = v ... 4 = z).
int* magicLine(HypercubeState& state, int dimension);
const int* magicLine(const HypercubeState& state, int dimension);

// Copies the magic lines into showHypercube (done when the hypercube is complete).
void keepFinishedHypercube(HypercubeState& state);

}  // namespace hypercube
