/*
 * Reads a saved text file strictly in three layers. readSavedText loads the whole stream within a
 * byte limit, SavedLines::split cuts the text into lines, and FieldCursor with readNumberLine
 * takes the fields of one line from left to right. Each layer fails with a reason string rather
 * than throwing, and the line layers build their messages through lineError and excerpt.
 * SavedLines keeps views into the text it split, so that text must stay alive while its lines are
 * read.
 */
#include "toolkit/saved_text.h"

#include <fstream>

namespace toolkit {

namespace {

std::string describeEnd(bool crlf) { return crlf ? "CR LF" : "LF"; }

std::string tooLarge(std::size_t limit) {
  return "the file holds more than " + std::to_string(limit) + " bytes, more than any saved array";
}

}  // namespace

bool readSavedText(std::istream& in, std::string& text, std::string& error, std::size_t limit) {
  text.clear();
  char buffer[65536];
  while (in) {
    // room caps the total read at limit + 1 bytes, one more than allowed, so an oversized stream
    // is caught without reading all of it: with limit 10, a 15-byte stream is read to 11 bytes,
    // and 11 > 10 fails.
    std::size_t const room = limit + 1 - text.size();
    in.read(buffer, static_cast<std::streamsize>(room < sizeof buffer ? room : sizeof buffer));
    text.append(buffer, static_cast<std::size_t>(in.gcount()));
    if (text.size() > limit) {
      text.clear();
      error = tooLarge(limit);
      return false;
    }
  }
  // The loop also ends at end of file, which sets failbit; only badbit marks a real read error.
  if (in.bad()) {
    text.clear();
    error = "the file could not be read";
    return false;
  }
  return true;
}

bool readSavedFile(std::string const& path, std::string& text, std::string& error, std::size_t limit) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    text.clear();
    error = "cannot open the file";
    return false;
  }
  return readSavedText(in, text, error, limit);
}

std::string lineError(int line, std::string_view what) {
  return "line " + std::to_string(line) + ": " + std::string(what);
}

std::string excerpt(std::string_view text, std::size_t maxBytes) {
  static constexpr char hex[] = "0123456789ABCDEF";
  std::string out = "\"";
  std::size_t const shown = text.size() < maxBytes ? text.size() : maxBytes;
  for (std::size_t i = 0; i < shown; ++i) {
    auto const c = static_cast<unsigned char>(text[i]);
    if (c == '\t') {
      out += "\\t";
    } else if (c == '\r') {
      out += "\\r";
    } else if (c == '\n') {
      out += "\\n";
    } else if (c == '"' || c == '\\') {
      out += '\\';
      out += static_cast<char>(c);
    } else if (c < 0x20 || c >= 0x7F) {
      out += "\\x";
      // The high nibble comes first, then the low one, so byte 0x1B becomes \x1B.
      out += hex[c >> 4];
      out += hex[c & 15];
    } else {
      out += static_cast<char>(c);
    }
  }
  out += '"';
  if (shown < text.size()) out += "...";
  return out;
}

bool SavedLines::split(std::string_view text, int maxLines, std::string& error) {
  lines_.clear();
  if (text.size() > kSavedFileLimit) {
    error = tooLarge(kSavedFileLimit);
    return false;
  }
  if (text.empty()) {
    error = "the file is empty";
    return false;
  }
  int firstEnd = -1;  // 1 CR LF, 0 LF
  std::size_t start = 0;
  // Splitting stops once maxLines + 1 lines are taken; text after them is left unchecked and the
  // split still succeeds.
  while (start < text.size() && static_cast<int>(lines_.size()) <= maxLines) {
    std::size_t const lf = text.find('\n', start);
    std::string_view const body =
        text.substr(start, lf == std::string_view::npos ? std::string_view::npos : lf - start);
    std::size_t const crAt = body.find('\r');
    std::size_t const cr = crAt == std::string_view::npos ? crAt : start + crAt;
    int const number = static_cast<int>(lines_.size()) + 1;
    // A CR anywhere in the line other than directly before its LF, or a CR in a last line with no
    // LF, is rejected.
    if (cr != std::string_view::npos && (lf == std::string_view::npos || cr + 1 < lf)) {
      lines_.clear();
      error = lineError(number, "a carriage return without a line feed (line ends must be CR LF or LF)");
      return false;
    }
    if (lf == std::string_view::npos) {
      lines_.clear();
      error = lineError(number, "the last line has no line end (the file is cut short)");
      return false;
    }
    bool const crlf = cr != std::string_view::npos && cr + 1 == lf;
    if (firstEnd < 0) {
      firstEnd = crlf ? 1 : 0;
    } else if (firstEnd != (crlf ? 1 : 0)) {
      lines_.clear();
      error = lineError(
          number, "ends in " + describeEnd(crlf) + " while line 1 ends in " + describeEnd(firstEnd == 1));
      return false;
    }
    lines_.push_back(text.substr(start, (crlf ? cr : lf) - start));
    start = lf + 1;
  }
  return true;
}

bool FieldCursor::literal(std::string_view expected, std::string_view what) {
  // substr stops at the end of rest_, so a rest shorter than expected never matches.
  if (rest_.substr(0, expected.size()) == expected) {
    rest_.remove_prefix(expected.size());
    return true;
  }
  problem_ = "expected " + std::string(what) + ", found " +
             (rest_.empty() ? std::string("the end of the line") : excerpt(rest_, 16));
  return false;
}

bool FieldCursor::number(int lo, int hi, int& value) {
  std::size_t digits = 0;
  while (digits < rest_.size() && rest_[digits] >= '0' && rest_[digits] <= '9') ++digits;
  if (digits == 0) {
    problem_ = "expected a number, found " +
               (rest_.empty() ? std::string("the end of the line") : excerpt(rest_, 16));
    return false;
  }
  std::string_view const text = rest_.substr(0, digits);
  if (digits > 1 && text[0] == '0') {
    problem_ = "the number " + excerpt(text, 16) + " has a leading zero";
    return false;
  }
  // At most nine digits keeps parsed within int: the largest, 999999999, fits before the range
  // check.
  if (digits > 9) {
    problem_ = "the number " + excerpt(text, 16) + " is too large";
    return false;
  }
  int parsed = 0;
  for (char const c : text) parsed = parsed * 10 + (c - '0');
  if (parsed < lo || parsed > hi) {
    problem_ = std::to_string(parsed) + " is out of range (" + std::to_string(lo) + " to " +
               std::to_string(hi) + ")";
    return false;
  }
  // A number is consumed only after it passes every check; on failure rest_ still starts at its
  // digits.
  rest_.remove_prefix(digits);
  value = parsed;
  return true;
}

bool FieldCursor::end() {
  if (rest_.empty()) return true;
  problem_ = "unexpected " + excerpt(rest_, 16) + " at the end of the line";
  return false;
}

std::string_view FieldCursor::takeUntil(char stop) {
  std::size_t const at = rest_.find(stop);
  std::string_view const taken = rest_.substr(0, at);
  rest_.remove_prefix(taken.size());
  return taken;
}

bool readNumberLine(std::string_view line, std::string_view head, std::string_view separator, int count,
                    int lo, int hi, int* values, std::string& why) {
  FieldCursor cursor(line);
  if (!head.empty() && !cursor.literal(head, excerpt(head))) {
    why = cursor.problem();
    return false;
  }
  for (int i = 0; i < count; ++i) {
    if (i > 0 || !head.empty()) {
      // An empty rest here means the line ended early, and this is reported as a count: count 3
      // with two numbers read gives "3 numbers expected, found 2".
      if (cursor.rest().empty()) {
        why = std::to_string(count) + " numbers expected, found " + std::to_string(i);
        return false;
      }
      if (!cursor.literal(separator, excerpt(separator) + " before number " + std::to_string(i + 1))) {
        why = cursor.problem();
        return false;
      }
    }
    if (!cursor.number(lo, hi, values[i])) {
      why = cursor.problem();
      return false;
    }
  }
  if (!cursor.end()) {
    std::string_view const rest = cursor.rest();
    // A separator followed by a digit means the line carries extra numbers, which is reported as
    // such instead of as leftover text.
    bool const another = rest.size() > separator.size() && rest.substr(0, separator.size()) == separator &&
                         rest[separator.size()] >= '0' && rest[separator.size()] <= '9';
    why = another ? "more than " + std::to_string(count) + " numbers" : cursor.problem();
    return false;
  }
  return true;
}

}  // namespace toolkit
