/*
 * Reads text in the layout writeCubeToFile produces back into a HypercubeFile. Each of the 62
 * lines is checked in order, and the first problem is reported with its line number. Reader does
 * all its work in the constructor: it splits the text, reads the magic lines, the table and the
 * end, then checks that the codes are uniform and rebuild exactly the stored values. Errors go
 * into the caller's string, and readHypercubeFile returns nothing when that string is not empty.
 * applyHypercubeFile copies a file into the state, validates it and refreshes the magic lines.
 */
#include "hypercube/core/reader.h"

#include <algorithm>
#include <cstdint>

#include "hypercube/core/baselines.h"
#include "hypercube/core/generator.h"
#include "hypercube/core/uniformity.h"
#include "toolkit/saved_text.h"

namespace hypercube {
namespace {

using toolkit::excerpt;
using toolkit::FieldCursor;
using toolkit::lineError;

// Line numbers of the file (see file.h): 62 lines in all.
constexpr int firstValueLine = 4;  // magic line entry t on line 4 + t
constexpr int firstCodeLine = 38;  // row i on line 38 + i
constexpr int lineCount = 62;
// Numbers built from 25 rows of bits have 25 bits.
constexpr int largestValue = (1 << 25) - 1;

// The letter (0 = A ... 4 = E) of a base line text's first character, or -1.
int letterOf(char c) { return c >= 'A' && c <= 'E' ? c - 'A' : -1; }

// A name is shown as it stands only when it is short and has no blanks or control characters;
// otherwise it goes through excerpt with a limit of 8.
std::string printableName(std::string_view name) {
  const bool plain =
      name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
  return plain ? std::string(name) : excerpt(name, 8);
}

class Reader {
 public:
  Reader(std::string_view text, HypercubeFile& file, std::string& error) : file_(file), error_(error) {
    // When the split fails, nothing else is read.
    if (!lines_.split(text, lineCount, error_)) return;
    // Each step runs only after the ones before it succeeded, so checkAgainstTable sees every code
    // and value filled.
    if (readMagicLines() && readTable() && readEnd()) checkAgainstTable();
  }

 private:
  // Always returns false, so checks can end with return fail(...).
  bool fail(int line, const std::string& what) {
    error_ = lineError(line, what);
    return false;
  }

  bool have(int line) {
    // Lines are numbered from 1, as in the messages.
    if (line <= lines_.count()) return true;
    return fail(line, "missing: the file ends after line " + std::to_string(lines_.count()) + " of " +
                          std::to_string(lineCount));
  }

  bool exact(int line, std::string_view expected) {
    if (!have(line)) return false;
    if (lines_.line(line) == expected) return true;
    return fail(line, "expected " + excerpt(expected) + ", found " + excerpt(lines_.line(line)));
  }

  bool readMagicLines() {
    if (!exact(1, "") || !exact(2, "Magic lines ") ||
        !exact(3, "row\t\tcolumn\t\tpillar\t\tfile\t\thyper 5-D"))
      return false;
    for (int t = 0; t < positions; ++t) {
      std::string why;
      if (!have(firstValueLine + t)) return false;
      // Five values per line, each from 0 to largestValue, separated exactly as the writer
      // separates them.
      if (!toolkit::readNumberLine(lines_.line(firstValueLine + t), "", "       \t", 5, 0, largestValue,
                                   file_.magicLines[t], why))
        return fail(firstValueLine + t, why);
    }
    return exact(36, "") && exact(37, "Basecube codes ");
  }

  // A base line text: its letter and an index in the letter's range, written
  // without leading zeros. -1 when there is none.
  static int readCode(std::string_view name) {
    // "D12" gives letter 3 and index 12, within 0 to 127, so the code is 13 times the D pattern;
    // "B2" is refused because B has only indices 0 and 1.
    const int l = name.empty() ? -1 : letterOf(name[0]);
    if (l < 0) return -1;
    FieldCursor digits(name.substr(1));
    int index = 0;
    if (!digits.number(0, linesPerLetter[l] - 1, index) || !digits.end()) return -1;
    return lineCode(l, index);
  }

  bool readTable() {
    for (int row = 0; row < tableRows; ++row) {
      const int line = firstCodeLine + row;
      if (!have(line)) return false;
      FieldCursor cursor(lines_.line(line));
      // Rows 1 to 9 are followed by two blanks and later rows by one, exactly as the writer puts
      // them.
      const std::string number = std::to_string(row + 1) + (row < 9 ? ".  " : ". ");
      if (!cursor.literal(number, excerpt(number))) return fail(line, cursor.problem());
      std::uint32_t letters = 0;
      for (int column = 0; column < tableColumns; ++column) {
        const std::string_view name = cursor.takeUntil(' ');
        // An empty name means either that the line ended before the fifth text or that two blanks
        // stood in a row.
        if (name.empty())
          return fail(line,
                      cursor.rest().empty() ? "five base lines expected" : "two blanks between base lines");
        const int code = readCode(name);
        if (code == -1) return fail(line, "unknown code " + printableName(name));
        file_.codes[row][column] = code;
        file_.texts[row][column] = std::string(name);
        // Five columns with all five letter bits set (31) means each letter appears exactly once.
        letters |= 1u << letterOf(name[0]);
        if (!cursor.literal(" ", "a blank after the base line")) return fail(line, cursor.problem());
      }
      if (!cursor.end()) return fail(line, cursor.problem());
      if (letters != 31u)
        return fail(
            line, "row " + std::to_string(row + 1) + " needs one base line of each letter A, B, C, D and E");
    }
    return true;
  }

  bool readEnd() {
    if (lines_.count() == lineCount) return true;
    return fail(lineCount + 1, "unexpected text after the last row");
  }

  void checkAgainstTable() {
    int codes[26][5] = {};
    // Copied into a 26-row array whose extra row stays zero.
    std::copy(&file_.codes[0][0], &file_.codes[0][0] + 125, &codes[0][0]);
    if (!isUniform(codes, tableRows)) {
      int rows = 1;
      while (rows < tableRows && isUniform(codes, rows)) ++rows;
      fail(firstCodeLine + rows - 1, "the base lines of rows 1 to " + std::to_string(rows) +
                                         " are not uniform (the hypercube would not hold every number once)");
      return;
    }
    HypercubeState built;
    fillMagicLines(built, codes, tableRows);
    // Fills built.showHypercube from the magic lines built from the codes, for the comparison
    // below.
    keepFinishedHypercube(built);
    for (int t = 0; t < positions; ++t)
      for (int d = 0; d < tableColumns; ++d)
        if (file_.magicLines[t][d] != built.showHypercube[t][d]) {
          fail(firstValueLine + t, "value " + std::to_string(file_.magicLines[t][d]) +
                                       " does not match the array built from the codes (expected " +
                                       std::to_string(built.showHypercube[t][d]) + ")");
          return;
        }
  }

  HypercubeFile& file_;
  std::string& error_;
  toolkit::SavedLines lines_;
};

}  // namespace

std::optional<HypercubeFile> readHypercubeFile(std::string_view text, std::string& error) {
  // Cleared first, so a non-empty error means this call failed.
  error.clear();
  HypercubeFile file;
  Reader reader(text, file, error);
  if (!error.empty()) return std::nullopt;
  return file;
}

void applyHypercubeFile(HypercubeState& state, const HypercubeFile& file) {
  for (int row = 0; row < tableRows; ++row)
    for (int column = 0; column < tableColumns; ++column) {
      const int code = file.codes[row][column];
      // Precondition: every text starts with A to E, as readHypercubeFile ensures, or
      // letterPatterns is indexed with -1.
      const int letter = letterOf(file.texts[row][column][0]);
      state.baseLines[row][column] = code;
      state.baseLineAlpha[row][column] = letterPatterns[letter];
      // The quotient is index + 1: "D12" gives 13.
      state.baseLineNumeric[row][column] = static_cast<int>(
          static_cast<std::uint32_t>(code) / static_cast<std::uint32_t>(letterPatterns[letter]));
      state.alphaBaseLines[row][column] = file.texts[row][column];
    }
  // Row 25 is cleared so the empty-row scan in validate finds order 25 for a full table.
  std::fill(state.baseLines[tableRows], state.baseLines[tableRows] + tableColumns, 0);
  // Not scanning, so a full uniform table gets the verdict complete.
  validate(state, 0);
  // validate fills the magic lines only when it finds no warning, so they are filled again here
  // from all 25 rows whatever it found.
  fillMagicLines(state, state.baseLines, tableRows);
  keepFinishedHypercube(state);
}

}  // namespace hypercube
