/*
 * Parses the text writeCubeToFile writes, 98 lines, checking each line's layout in file order and
 * stopping at the first problem with its line number. Only when the whole layout is read does it
 * rebuild the cube from the nine code triples and report the first place where the saved magic
 * lines or planes disagree with it. readCubePlanes keeps parsed values even when they disagree,
 * readCubeFile turns either kind of problem into one error, and applyCubeFile loads a parsed file
 * into a CubeState as a finished cube.
 */
#include "cube/core/reader.h"

#include <algorithm>
#include <iterator>

#include "cube/core/building.h"
#include "cube/core/cube_numbers.h"
#include "cube/core/setbuttons.h"
#include "toolkit/saved_text.h"

namespace cube {

namespace {

using toolkit::excerpt;
using toolkit::FieldCursor;
using toolkit::lineError;

// Line numbers of the file (see file.h); 98 lines in all.
constexpr int kMagicLinesLine = 3;  // row, column, pillar on lines 3 to 5
constexpr int kVectorLine = 8;
constexpr int kFirstCodeLine = 9;
constexpr int kLineCount = 98;
constexpr int planeHeadLine(int z) { return 19 + 10 * z; }
constexpr int planeRowLine(int z, int y) { return 20 + 10 * z + y; }

const char* const kMagicLineHeads[3] = {"row", "column", "pillar"};

// A code name at the start of the cursor: its slot, or -1 with a problem.
int readCodeName(FieldCursor& cursor, std::string& problem) {
  std::string_view const rest = cursor.rest();
  if (rest.empty()) {
    problem = "three codes expected";
    return -1;
  }
  if (rest[0] == '?') {
    problem = "an unchosen base line (\"?\"): only finished cubes are saved";
    return -1;
  }
  // Code names are two characters; a shorter rest yields a shorter name that matches no slot.
  std::string_view const name = rest.substr(0, 2);
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // The first slot whose name equals those two characters is taken, and only then are they
    // consumed from the cursor.
    if (slot != kUnchosenSlot && name == elemspop[slot]) {
      cursor.literal(name, "");
      return slot;
    }
  }
  // Names with control or non-ASCII bytes are shown through excerpt rather than copied into the
  // message.
  bool const printable = std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
  problem = "unknown code " + (printable ? std::string(name) : excerpt(name));
  return -1;
}

Family slotFamily(int slot) { return codeFamily(slotToCode(slot)); }

class Reader {
 public:
  Reader(std::string_view text, CubeFileReading& result) : result_(result) {
    if (!lines_.split(text, kLineCount, result_.error)) return;
    // Each step runs only after the previous one succeeded, and the code check only after the full
    // layout; its findings go to mismatch, not error.
    if (readHead() && readCodes() && readPlanes() && readEnd()) checkAgainstCodes();
  }

 private:
  bool fail(int line, std::string const& what) {
    result_.error = lineError(line, what);
    return false;
  }

  // The line, or a problem when the file ends before it.
  bool have(int line) {
    // Lines are numbered from 1, so line n exists when n is at most the count.
    if (line <= lines_.count()) return true;
    return fail(line, "missing: the file ends after line " + std::to_string(lines_.count()) + " of " +
                          std::to_string(kLineCount));
  }

  bool exact(int line, std::string_view expected) {
    if (!have(line)) return false;
    if (lines_.line(line) == expected) return true;
    return fail(line, "expected " + excerpt(expected) + ", found " + excerpt(lines_.line(line)));
  }

  bool numbers(int line, std::string_view head, int lo, int hi, int* values) {
    std::string why;
    if (!have(line)) return false;
    // Eight tab-separated values after the head, each within [lo, hi].
    if (toolkit::readNumberLine(lines_.line(line), head, "\t", 8, lo, hi, values, why)) return true;
    return fail(line, why);
  }

  bool readHead() {
    if (!exact(1, "") || !exact(2, "Magic lines ")) return false;
    for (int a = 0; a < 3; ++a)
      if (!numbers(kMagicLinesLine + a, kMagicLineHeads[a], 0, kCells - 1, magicLines_[a])) return false;
    if (!exact(6, "") || !exact(7, "Basecube codes") || !have(kVectorLine)) return false;

    FieldCursor cursor(lines_.line(kVectorLine));
    CubeFile& f = result_.file;
    // "One" is tried first; when it is absent the offset is 0 and "Zero" must follow, then three
    // coordinates from 0 to 7.
    f.offset = cursor.literal("One", "") ? 1 : 0;
    if ((f.offset == 0 &&
         !cursor.literal("Zero", "\"Zero offset by vector (\" or \"One offset by vector (\"")) ||
        !cursor.literal(" offset by vector (", "\" offset by vector (\"") ||
        !cursor.number(0, 7, f.zero[0]) || !cursor.literal(",", "\",\"") || !cursor.number(0, 7, f.zero[1]) ||
        !cursor.literal(",", "\",\"") || !cursor.number(0, 7, f.zero[2]) || !cursor.literal(")", "\")\"") ||
        !cursor.end())
      return fail(kVectorLine, cursor.problem());
    return true;
  }

  bool readCodes() {
    for (int n = 0; n < kBaseCubeCount; ++n) {
      int const line = kFirstCodeLine + n;
      if (!have(line)) return false;
      FieldCursor cursor(lines_.line(line));
      std::string const number = std::to_string(n + 1) + ".  ";
      if (!cursor.literal(number, excerpt(number))) return fail(line, cursor.problem());
      for (int a = 0; a < 3; ++a) {
        std::string problem;
        int const slot = readCodeName(cursor, problem);
        if (slot < 0) return fail(line, problem);
        // Slots go to 3n + a, the same layout as newCode.
        result_.file.slots[3 * n + a] = slot;
      }
      if (!cursor.end()) return fail(line, cursor.problem());
    }
    return exact(kFirstCodeLine + kBaseCubeCount, "");
  }

  // Values from 0 to 512 whatever line 8 says, so that a wrong offset there is
  // told as such.
  bool readPlanes() {
    for (int z = 0; z < 8; ++z) {
      if (!exact(planeHeadLine(z), "xy plane " + std::to_string(z + 1))) return false;
      for (int y = 0; y < 8; ++y)
        if (!numbers(planeRowLine(z, y), "", 0, kCells, &result_.planes[cellIndex(0, y, z)])) return false;
      if (!exact(planeRowLine(z, 8), "")) return false;
    }
    return true;
  }

  bool readEnd() {
    if (lines_.count() == kLineCount) return true;
    return fail(kLineCount + 1, "unexpected text after the last plane");
  }

  // Sets result_.mismatch to the first disagreement with the cube built from the codes.
  void checkAgainstCodes() {
    CubeFile const& f = result_.file;
    int rows[kBaseCubeCount][3];
    for (int n = 0; n < kBaseCubeCount; ++n) {
      bool seen[4] = {};
      for (int a = 0; a < 3; ++a) {
        rows[n][a] = slotToCode(f.slots[3 * n + a]);
        // With three axes, seeing families 1, 2 and 3 means each occurs exactly once.
        seen[static_cast<int>(slotFamily(f.slots[3 * n + a]))] = true;
      }
      if (!seen[1] || !seen[2] || !seen[3]) {
        mismatch(kFirstCodeLine + n,
                 "base cube " + std::to_string(n + 1) + " needs one A, one B and one C code");
        return;
      }
    }
    // Checking growing prefixes makes the reported line that of the first base cube breaking
    // uniformity.
    for (int n = 1; n <= kBaseCubeCount; ++n) {
      if (!checkCube(rows, n)) {
        mismatch(kFirstCodeLine + n - 1, "the codes of base cubes 1 to " + std::to_string(n) +
                                             " are not uniform (the cube would not hold every number once)");
        return;
      }
    }

    // The unshifted cube; the shown one has its zero at the zero vector.
    CubeState built;
    std::copy(std::begin(f.slots), std::end(f.slots), built.newCode);
    // codeReorder leaves the unshifted cube in cubesArray; the shift is done here by index.
    codeReorder(built);
    auto shown = [&](int x, int y, int z) {
      // (x - zero) & 7 wraps cyclically; with zero x 3, x 1 reads unshifted x 6.
      return built.cubesArray[cellIndex((x - f.zero[0]) & 7, (y - f.zero[1]) & 7, (z - f.zero[2]) & 7)];
    };
    auto planesMatch = [&](int offset, int xp, int yp, int zp) {
      for (int k = 0; k < kCells; ++k) {
        int const x = k & 7, y = (k >> 3) & 7, z = k >> 6;
        if (result_.planes[k] !=
            built.cubesArray[cellIndex((x - xp) & 7, (y - yp) & 7, (z - zp) & 7)] + offset)
          return false;
      }
      return true;
    };

    // When the planes fit neither the stated offset nor the zero vector, all 2 × 512 offset and
    // vector pairs are tried and the first that fits is named; if none does, the value checks
    // below report the first differing value.
    if (!planesMatch(f.offset, f.zero[0], f.zero[1], f.zero[2])) {
      // A wrong offset or zero vector: the planes are those of another line 8.
      for (int offset = 0; offset < 2; ++offset)
        for (int k = 0; k < kCells; ++k)
          if (planesMatch(offset, k & 7, (k >> 3) & 7, k >> 6)) {
            mismatch(kVectorLine, "the planes are those of " +
                                      excerpt((offset ? "One" : "Zero") + std::string(" offset by vector (") +
                                                  std::to_string(k & 7) + "," + std::to_string((k >> 3) & 7) +
                                                  "," + std::to_string(k >> 6) + ")",
                                              40));
            return;
          }
    }

    // Magic lines are compared without the offset, along the lines through the zero vector.
    for (int i = 0; i < 8; ++i) {
      int const expected[3] = {shown(i, f.zero[1], f.zero[2]), shown(f.zero[0], i, f.zero[2]),
                               shown(f.zero[0], f.zero[1], i)};
      for (int a = 0; a < 3; ++a)
        if (magicLines_[a][i] != expected[a]) {
          valueMismatch(kMagicLinesLine + a, magicLines_[a][i], expected[a]);
          return;
        }
    }
    // The first differing plane value is reported, scanning z, then y, then x.
    for (int k = 0; k < kCells; ++k) {
      int const x = k & 7, y = (k >> 3) & 7, z = k >> 6;
      int const expected = shown(x, y, z) + f.offset;
      if (result_.planes[k] != expected) {
        valueMismatch(planeRowLine(z, y), result_.planes[k], expected);
        return;
      }
    }
  }

  void mismatch(int line, std::string const& what) { result_.mismatch = lineError(line, what); }

  void valueMismatch(int line, int value, int expected) {
    mismatch(line, "value " + std::to_string(value) +
                       " does not match the array built from the codes (expected " +
                       std::to_string(expected) + ")");
  }

  CubeFileReading& result_;
  toolkit::SavedLines lines_;
  int magicLines_[3][8] = {};
};

}  // namespace

CubeFileReading readCubePlanes(std::string_view text) {
  CubeFileReading result;
  Reader reader(text, result);
  // After a layout error, partial values are cleared so callers see only the error.
  if (!result.error.empty()) {
    result.file = CubeFile{};
    std::fill(std::begin(result.planes), std::end(result.planes), 0);
    result.mismatch.clear();
  }
  return result;
}

std::optional<CubeFile> readCubeFile(std::string_view text, std::string& error) {
  CubeFileReading const reading = readCubePlanes(text);
  // A layout error takes precedence over a mismatch.
  error = !reading.error.empty() ? reading.error : reading.mismatch;
  if (!error.empty()) return std::nullopt;
  return reading.file;
}

void applyCubeFile(CubeState& s, const CubeFile& file) {
  restartTables(s);
  std::copy(std::begin(file.slots), std::end(file.slots), s.newCode);
  // All 27 slots come from the file, so none is left unchosen.
  s.questionMarks = 0;
  codeReorder(s);
  finishCube(s);
  s.xposition = file.zero[0];
  s.yposition = file.zero[1];
  s.zposition = file.zero[2];
  // codeReorder and finishCube run before the saved zero position is set; this then shifts
  // cubesArray so cubArray shows the zero there, and numberArray copies that shown cube.
  moveToZeroPosition(s);
  std::copy(std::begin(s.cubArray), std::end(s.cubArray), s.numberArray);
  s.bitCode = file.offset;
}

}  // namespace cube
