/*
 * Parses the tesseract text file in a fixed line layout, then checks it against a tesseract
 * rebuilt from its code names. A Reader walks the head with its four magic lines, the 16 code
 * lines, the 16 blocks of planes and the end, stopping at the first problem of form, which goes to
 * `error`. Only when the form is sound does it check the code groups, uniformity, the zero
 * position and every plane value, putting the first disagreement in `mismatch` instead. The zero
 * position and the numbering are inferred, not read.
 */
#include "tesseract/core/reader.h"

#include <algorithm>
#include <array>

#include "tesseract/core/building.h"
#include "toolkit/saved_text.h"

namespace tesseract {

namespace {

using toolkit::excerpt;
using toolkit::FieldCursor;
using toolkit::lineError;

constexpr int cells = order * order * order * order;
// Magic lines are read up to this bound only, while plane values may reach `cells` itself, so
// planes counted from 1 still pass the form check.
constexpr int maxValue = cells - 1;

// Line numbers of the file (see file.h): 4648 lines in all.
constexpr int magicLinesLine = 3;  // row, column, pillar, file on lines 3 to 6
constexpr int firstCodeLine = 9;
// 8 head lines and 16 code lines, then per file block a blank line and 16 planes of 18 lines each
// (head, 16 rows, blank): 24 + 16 × 289 = 4648.
constexpr int lineCount = 24 + order * (1 + order * 18);
constexpr int fileBlockLine(int z) { return 25 + z * (1 + order * 18); }
constexpr int planeHeadLine(int z, int y) { return fileBlockLine(z) + 1 + 18 * y; }
constexpr int planeRowLine(int z, int y, int x) { return planeHeadLine(z, y) + 1 + x; }

constexpr const char* magicLineHeads[4] = {"row", "column", "pillar", "file"};
constexpr const char* groupNames = "ABCD";

constexpr int cellIndex(int w, int x, int y, int z) { return w + 16 * x + 256 * y + 4096 * z; }
// With order 16 this wraps into 0..15, negative differences included: wrap(-1) = 15.
constexpr int wrap(int v) { return v & (order - 1); }

// The code index of a name ("A0" .. "C7", "D0" .. "D127"), or -1.
int codeIndexOf(std::string_view name) {
    for (int i = 0; i < codeCount; ++i)
        if (name == codeName(i)) return i;
    return -1;
}

// The tesseract of a code table, without zero shift: base tesseract i gives bit 15 - i,
// position p of an axis holds bit 15 - p of the code.
std::vector<int> assemble(const CodeTable& codes) {
    // lines[axis][p] gathers the bit 15 - i of every base tesseract i whose code on that axis is 1
    // at position p; a cell's value is then the XOR of its four coordinates' entries, so base
    // tesseract 1 decides the top bit and base tesseract 16 the lowest.
    int lines[4][order] = {};
    for (int i = 0; i < order; ++i)
        for (int axis = 0; axis < 4; ++axis) {
            const int value = codeValue(codes[i][axis]);
            for (int p = 0; p < order; ++p)
                if ((value >> (15 - p)) & 1) lines[axis][p] |= 1 << (15 - i);
        }
    std::vector<int> cube(cells);
    for (int k = 0; k < cells; ++k)
        cube[static_cast<std::size_t>(k)] =
            lines[0][k & 15] ^ lines[1][(k >> 4) & 15] ^ lines[2][(k >> 8) & 15] ^ lines[3][k >> 12];
    return cube;
}

class Reader {
public:
    Reader(std::string_view text, TesseractFileReading& result) : result_(result) {
        // The stages run in file order and stop at the first failure. Only the structural stages
        // set `error`; checkAgainstCodes sets only `mismatch`, so planes read in full are kept
        // even when they disagree with the codes.
        if (!lines_.split(text, lineCount, result_.error)) return;
        result_.planes.assign(cells, 0);
        if (readHead() && readCodes() && readPlanes() && readEnd()) checkAgainstCodes();
    }

private:
    bool fail(int line, const std::string& what) {
        result_.error = lineError(line, what);
        return false;
    }

    bool have(int line) {
        if (line <= lines_.count()) return true;
        return fail(line, "missing: the file ends after line " + std::to_string(lines_.count()) + " of " +
                              std::to_string(lineCount));
    }

    bool exact(int line, std::string_view expected) {
        if (!have(line)) return false;
        if (lines_.line(line) == expected) return true;
        return fail(line, "expected " + excerpt(expected) + ", found " + excerpt(lines_.line(line)));
    }

    bool numbers(int line, std::string_view head, int hi, int* values) {
        std::string why;
        if (!have(line)) return false;
        if (toolkit::readNumberLine(lines_.line(line), head, "\t", order, 0, hi, values, why)) return true;
        return fail(line, why);
    }

    bool readHead() {
        // The head must be an empty line, "Magic lines " with its trailing blank, the four magic
        // lines, another empty line and "Basecube codes ".
        if (!exact(1, "") || !exact(2, "Magic lines ")) return false;
        for (int a = 0; a < 4; ++a)
            if (!numbers(magicLinesLine + a, magicLineHeads[a], maxValue, magicLines_[a])) return false;
        return exact(7, "") && exact(8, "Basecube codes ");
    }

    bool readCodes() {
        for (int i = 0; i < order; ++i) {
            const int line = firstCodeLine + i;
            if (!have(line)) return false;
            FieldCursor cursor(lines_.line(line));
            // The number is followed by two blanks up to 9 and by one from 10, so every code
            // column starts at the same place.
            const std::string number = std::to_string(i + 1) + (i < 9 ? ".  " : ". ");
            if (!cursor.literal(number, excerpt(number))) return fail(line, cursor.problem());
            for (int axis = 0; axis < 4; ++axis) {
                const std::string_view name = cursor.takeUntil(' ');
                // An empty name means either that the line stopped early or that a second blank
                // came where a name was due; the rest of the line tells which.
                if (name.empty())
                    return fail(line, cursor.rest().empty() ? "four codes expected" : "two blanks between codes");
                const int index = codeIndexOf(name);
                if (index < 0) return fail(line, "unknown code " + printableName(name));
                result_.file.codes[i][axis] = index;
                if (!cursor.literal(" ", "a blank after the code")) return fail(line, cursor.problem());
            }
            if (!cursor.end()) return fail(line, cursor.problem());
        }
        return true;
    }

    static std::string printableName(std::string_view name) {
        // Names of up to 8 visible ASCII characters are quoted as they are; anything else goes
        // through excerpt, cut to 8.
        const bool plain =
            name.size() <= 8 && std::all_of(name.begin(), name.end(), [](char c) { return c > ' ' && c < 0x7F; });
        return plain ? std::string(name) : excerpt(name, 8);
    }

    // Values from 0 to 65536 in either numbering; which one the planes use is decided
    // against the codes.
    bool readPlanes() {
        for (int z = 0; z < order; ++z) {
            if (!exact(fileBlockLine(z), "")) return false;
            for (int y = 0; y < order; ++y) {
                const std::string head =
                    "wx plane " + std::to_string(y + 1) + ", " + std::to_string(z + 1) + " (pillar, file)";
                if (!exact(planeHeadLine(z, y), head)) return false;
                // Row x of plane (y, z) fills 16 consecutive cells from cellIndex(0, x, y, z), one
                // for each w.
                for (int x = 0; x < order; ++x)
                    if (!numbers(planeRowLine(z, y, x), "", cells,
                                 &result_.planes[static_cast<std::size_t>(cellIndex(0, x, y, z))]))
                        return false;
                if (!exact(planeRowLine(z, y, order), "")) return false;
            }
        }
        return true;
    }

    bool readEnd() {
        // Any line past the last plane is an error, reported on the first line after it.
        if (lines_.count() == lineCount) return true;
        return fail(lineCount + 1, "unexpected text after the last plane");
    }

    void checkAgainstCodes() {
        const CodeTable& codes = result_.file.codes;
        // Each base tesseract must use one code of each group A, B, C and D on its four axes; a
        // repeated group leaves another one unseen.
        for (int i = 0; i < order; ++i) {
            bool seen[4] = {};
            for (int axis = 0; axis < 4; ++axis) seen[codeGroup(codes[i][axis])] = true;
            if (!(seen[0] && seen[1] && seen[2] && seen[3])) {
                mismatch(firstCodeLine + i,
                         "base tesseract " + std::to_string(i + 1) + " needs one A, one B, one C and one D code");
                return;
            }
        }
        const std::vector<int> built = assemble(codes);
        // Example: if the first base tesseract splits the values evenly but the first two do not
        // give 16384 values for each top-two-bit pattern, rows is 2 and the mismatch points at the
        // second code line.
        if (const int rows = firstNonUniformRows(built); rows > 0) {
            mismatch(firstCodeLine + rows - 1, "the codes of base tesseracts 1 to " + std::to_string(rows) +
                                                   " are not uniform (the tesseract would not hold every number once)");
            return;
        }
        // The zero position must be known before the planes can be compared, because they show the
        // rebuilt tesseract shifted by it.
        if (!findZero(built)) return;
        const int* zero = result_.file.zero;
        // The value shown at (w, x, y, z) is the rebuilt value at that position minus the zero
        // position, wrapped on each axis.
        auto shown = [&](int w, int x, int y, int z) {
            return built[static_cast<std::size_t>(
                cellIndex(wrap(w - zero[0]), wrap(x - zero[1]), wrap(y - zero[2]), wrap(z - zero[3])))];
        };
        // The numbering most of the planes agree with.
        int fromZero = 0, fromOne = 0;
        for (int k = 0; k < cells; ++k) {
            const int v = shown(k & 15, (k >> 4) & 15, (k >> 8) & 15, k >> 12);
            fromZero += result_.planes[static_cast<std::size_t>(k)] == v;
            fromOne += result_.planes[static_cast<std::size_t>(k)] == v + 1;
        }
        // A tie keeps the numbering from 0.
        result_.file.traditional = fromOne > fromZero ? 1 : 0;
        // Cells are scanned with w fastest, the order in which the file lists them, so the first
        // difference in the file is the one reported.
        for (int k = 0; k < cells; ++k) {
            const int w = k & 15, x = (k >> 4) & 15, y = (k >> 8) & 15, z = k >> 12;
            const int expected = shown(w, x, y, z) + result_.file.traditional;
            if (result_.planes[static_cast<std::size_t>(k)] != expected) {
                valueMismatch(planeRowLine(z, y, x), result_.planes[static_cast<std::size_t>(k)], expected);
                return;
            }
        }
    }

    // The smallest n whose first n base tesseracts are not uniform, 0 when all 16 are.
    static int firstNonUniformRows(const std::vector<int>& built) {
        // If each of the 65536 values appears once, all 16 are uniform. Otherwise prefixes are
        // tried: the first n base tesseracts are uniform when each pattern of the top n bits
        // occurs cells >> n times.
        std::vector<int> counts(cells);
        for (const int v : built) ++counts[static_cast<std::size_t>(v)];
        if (std::all_of(counts.begin(), counts.end(), [](int c) { return c == 1; })) return 0;
        for (int n = 1; n <= order; ++n) {
            std::fill_n(counts.begin(), 1 << n, 0);
            for (const int v : built) ++counts[static_cast<std::size_t>(v >> (order - n))];
            for (int m = 0; m < (1 << n); ++m)
                if (counts[static_cast<std::size_t>(m)] != cells >> n) return n;
        }
        return order;
    }

    // The magic-line value `line` (0..3), entry `i`, of the tesseract with its zero at e.
    static int lineValue(const std::vector<int>& built, const std::array<int, 4>& e, int line, int i) {
        // Position i along axis `line` and 0 on the other axes, where magic line `line` entry i is
        // compared.
        int c[4] = {0, 0, 0, 0};
        c[line] = i;
        return built[static_cast<std::size_t>(
            cellIndex(wrap(c[0] - e[0]), wrap(c[1] - e[1]), wrap(c[2] - e[2]), wrap(c[3] - e[3])))];
    }

    // The zero position at which the four magic lines are those of the rebuilt tesseract.
    // As it holds every number once, each line value names one zero position: the one most
    // of them name is taken. False after setting the mismatch.
    bool findZero(const std::vector<int>& built) {
        std::vector<int> where(cells);
        // The inverse of built: where[v] is the cell holding v, which is well defined because the
        // codes were already found uniform.
        for (int k = 0; k < cells; ++k) where[static_cast<std::size_t>(built[static_cast<std::size_t>(k)])] = k;
        std::array<int, 4 * order> named{};
        for (int line = 0; line < 4; ++line)
            for (int i = 0; i < order; ++i) {
                const int k = where[static_cast<std::size_t>(magicLines_[line][i])];
                int e[4] = {-(k & 15), -((k >> 4) & 15), -((k >> 8) & 15), -(k >> 12)};
                e[line] += i;
                named[static_cast<std::size_t>(line * order + i)] =
                    cellIndex(wrap(e[0]), wrap(e[1]), wrap(e[2]), wrap(e[3]));
            }
        // Counts the votes for each of the 64 named candidates; on a tie the one named first keeps
        // the lead.
        int best = named[0], votes = 0;
        for (const int candidate : named) {
            const int n = static_cast<int>(std::count(named.begin(), named.end(), candidate));
            if (n > votes) best = candidate, votes = n;
        }
        const std::array<int, 4> e = {best & 15, (best >> 4) & 15, (best >> 8) & 15, best >> 12};
        if (votes == 4 * order) {
            std::copy(e.begin(), e.end(), result_.file.zero);
            return true;
        }
        // With at least three lines' worth of agreement, the leading zero is taken and the first
        // magic value that differs at it is reported with its expected value. With fewer votes, no
        // single zero is named and the mismatch is reported on the magic lines as a whole.
        if (votes >= 3 * order) {
            for (int line = 0; line < 4; ++line)
                for (int i = 0; i < order; ++i)
                    if (const int expected = lineValue(built, e, line, i); magicLines_[line][i] != expected) {
                        valueMismatch(magicLinesLine + line, magicLines_[line][i], expected);
                        return false;
                    }
        }
        mismatch(magicLinesLine,
                 "the magic lines are not those of the array built from the codes at any zero position");
        return false;
    }

    void mismatch(int line, const std::string& what) { result_.mismatch = lineError(line, what); }

    void valueMismatch(int line, int value, int expected) {
        mismatch(line, "value " + std::to_string(value) + " does not match the array built from the codes (expected " +
                           std::to_string(expected) + ")");
    }

    TesseractFileReading& result_;
    toolkit::SavedLines lines_;
    int magicLines_[4][order] = {};
};

}  // namespace

TesseractFileReading readTesseractPlanes(std::string_view text) {
    TesseractFileReading result;
    Reader reader(text, result);
    // An error discards whatever the reader filled in before it stopped, so callers never see a
    // half-read file; a mismatch alone keeps the planes.
    if (!result.error.empty()) {
        result.file = TesseractFile{};
        result.planes.clear();
        result.mismatch.clear();
    }
    return result;
}

std::optional<TesseractFile> readTesseractFile(std::string_view text, std::string& error) {
    const TesseractFileReading reading = readTesseractPlanes(text);
    // An error of form takes precedence over a mismatch; either one yields nothing.
    error = !reading.error.empty() ? reading.error : reading.mismatch;
    if (!error.empty()) return std::nullopt;
    return reading.file;
}

void applyTesseractFile(TesseractState& s, const TesseractFile& file) {
    completeFromTable(s, file.codes);
    s.editwPos = file.zero[0];
    s.editxPos = file.zero[1];
    s.edityPos = file.zero[2];
    s.editzPos = file.zero[3];
    s.traditional = file.traditional;
    rollShownTesseract(s);
}

}  // namespace tesseract
