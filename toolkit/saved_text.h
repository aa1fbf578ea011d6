#pragma once
// Strict reading of the programs' saved text files, shared by the three readers:
// the whole file within a size limit, its lines (CR LF or LF line ends, nothing
// else) and the fields of one line. Every problem is told as "line N: what".
#include <cstddef>
#include <istream>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit {

// Reading stops here. The largest saved file, a tesseract in the 1-based
// numbering, is about 400 kB; the others are a few kB.
inline constexpr std::size_t kSavedFileLimit = std::size_t{1} << 20;

// Reads the whole stream. False, with `error` set, when the stream holds more
// than `limit` bytes (only limit + 1 are read) or cannot be read.
bool readSavedText(std::istream& in, std::string& text, std::string& error,
                   std::size_t limit = kSavedFileLimit);
// The same for a file by its path.
bool readSavedFile(std::string const& path, std::string& text, std::string& error,
                   std::size_t limit = kSavedFileLimit);

// "line N: what".
std::string lineError(int line, std::string_view what);

// A short, quoted, printable excerpt of text for messages: tabs, line ends and
// bytes outside printable ASCII as escapes, cut after `maxBytes` bytes.
std::string excerpt(std::string_view text, std::size_t maxBytes = 24);

// The lines of a text, numbered from 1, without their line ends.
class SavedLines {
 public:
  // Splits `text` (which must outlive this object) into at most maxLines + 1
  // lines (one more than the format has, to tell that there is more). Every
  // line, the last one included, ends in LF or in CR LF, the same in the whole
  // text. False, with `error` set, for a text larger than kSavedFileLimit, an
  // empty text, a CR not followed by LF, line ends that change within the
  // text, or a last line without a line end.
  bool split(std::string_view text, int maxLines, std::string& error);

  int count() const { return static_cast<int>(lines_.size()); }
  // Line `number` (1 .. count()).
  std::string_view line(int number) const { return lines_[static_cast<std::size_t>(number - 1)]; }

 private:
  std::vector<std::string_view> lines_;
};

// Reads one line from left to right. Each step consumes what it matched and
// returns true, or leaves a reason in problem() and returns false.
class FieldCursor {
 public:
  explicit FieldCursor(std::string_view text) : rest_(text) {}

  // The exact text `expected` (named `what` in a problem, e.g. "a tab").
  bool literal(std::string_view expected, std::string_view what);
  // A decimal number from lo to hi: digits only, no sign, no leading zero.
  bool number(int lo, int hi, int& value);
  // Nothing left on the line.
  bool end();
  // Takes everything up to (not including) `stop`, or to the end of the line.
  std::string_view takeUntil(char stop);

  std::string_view rest() const { return rest_; }
  std::string const& problem() const { return problem_; }

 private:
  std::string_view rest_;
  std::string problem_;
};

// Reads "head", then `count` numbers from lo to hi, each after `separator`
// (or, with an empty head, the first number at the start and the others after
// `separator`), and nothing after them. False with `why` set otherwise.
bool readNumberLine(std::string_view line, std::string_view head, std::string_view separator, int count,
                    int lo, int hi, int* values, std::string& why);

}  // namespace toolkit
