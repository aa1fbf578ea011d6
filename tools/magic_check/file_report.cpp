/*
 * Turns one saved file into a FileReport and renders it as text or JSON. checkFile reads the file,
 * or records the read error, and hands the text to checkText, which lets kindOf's look at the
 * first three lines pick the cube, tesseract or hypercube reader and the matching array check. The
 * array is checked only when reading succeeded. reportLine and reportJson render the same report:
 * both stop after a read error, and otherwise describe the number range first and then the sums.
 */
#include "tools/magic_check/file_report.h"

#include <algorithm>
#include <vector>

#include "cube/core/reader.h"
#include "hypercube/core/reader.h"
#include "tesseract/core/reader.h"
#include "toolkit/saved_text.h"

namespace magic_check {

namespace {

// The first `count` lines of a text, without their line ends.
std::vector<std::string_view> firstLines(std::string_view text, std::size_t count) {
  std::vector<std::string_view> lines;
  // Stops after `count` lines or when the text runs out. A last line without '\n' is still kept,
  // and a trailing '\n' adds no empty line. For example, "a\r\nb" gives "a" and "b", while "a\n"
  // gives only "a".
  while (lines.size() < count && !text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // Drops a '\r' so that files with CRLF line ends compare equal to the headers below.
    if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
    lines.push_back(line);
    if (end == std::string_view::npos) break;
    text.remove_prefix(end + 1);
  }
  return lines;
}

const char* shapeOf(Kind kind) {
  switch (kind) {
    case Kind::cube: return "8x8x8";
    case Kind::tesseract: return "16x16x16x16";
    case Kind::hypercube: return "32x32x32x32x32";
    default: return "";
  }
}

const char* nameOf(Kind kind) {
  switch (kind) {
    case Kind::cube: return "cube";
    case Kind::tesseract: return "tesseract";
    case Kind::hypercube: return "hypercube";
    default: return "unknown";
  }
}

std::string jsonString(std::string_view text) {
  static constexpr char hex[] = "0123456789abcdef";
  std::string out = "\"";
  for (const char c : text) {
    const auto u = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (u < 0x20) {
      out += "\\u00";
      out += hex[u >> 4];
      out += hex[u & 15];
    } else {
      out += c;
    }
  }
  return out + "\"";
}

// An empty string becomes JSON null, so an absent error or mismatch reads as null rather than "".
std::string jsonStringOrNull(const std::string& text) { return text.empty() ? "null" : jsonString(text); }

std::string jsonPlace(const Place& place) {
  std::string out = "[";
  for (std::size_t i = 0; i < place.size(); ++i) {
    if (i > 0) out += ',';
    out += std::to_string(place[i]);
  }
  return out + "]";
}

}  // namespace

Kind kindOf(std::string_view text) {
  const auto lines = firstLines(text, 3);
  // The first line must be empty and the second must be exactly "Magic lines ", including its
  // trailing space.
  if (lines.size() < 3 || lines[0] != "" || lines[1] != "Magic lines ") return Kind::unknown;
  const std::string_view third = lines[2];
  // Matched whole before the tab count, because this header also starts with "row\t" and has 8
  // tabs, so it would otherwise be taken for a cube.
  if (third == "row\t\tcolumn\t\tpillar\t\tfile\t\thyper 5-D") return Kind::hypercube;
  if (third.substr(0, 4) != "row\t") return Kind::unknown;
  const auto tabs = std::count(third.begin(), third.end(), '\t');
  // 8 tabs means a cube and 16 means a tesseract; any other count is unknown.
  return tabs == 8 ? Kind::cube : tabs == 16 ? Kind::tesseract : Kind::unknown;
}

FileReport checkText(const std::string& name, std::string_view text) {
  FileReport report;
  report.name = name;
  report.kind = kindOf(text);
  switch (report.kind) {
    case Kind::cube: {
      const cube::CubeFileReading reading = cube::readCubePlanes(text);
      report.readError = reading.error;
      report.codesMismatch = reading.mismatch;
      // The mismatch is recorded either way, but the array check runs only when there is no read
      // error; otherwise `check` keeps its defaults.
      if (report.readError.empty()) report.check = checkCube(reading.planes);
      break;
    }
    case Kind::tesseract: {
      const tesseract::TesseractFileReading reading = tesseract::readTesseractPlanes(text);
      report.readError = reading.error;
      report.codesMismatch = reading.mismatch;
      if (report.readError.empty()) report.check = checkTesseract(reading.planes);
      break;
    }
    case Kind::hypercube: {
      std::string error;
      const auto file = hypercube::readHypercubeFile(text, error);
      report.readError = error;
      // Here the check depends on a file coming back, not on the error text.
      if (file) report.check = checkHypercube(file->magicLines);
      break;
    }
    default:
      report.readError =
          "not a file saved by dorvanta, Quelvarin or Sorimath (they begin with an empty line, "
          "\"Magic lines \" and a line of magic line values)";
  }
  return report;
}

FileReport checkFile(const std::string& path) {
  std::string text, error;
  // A file that cannot be read keeps Kind::unknown and carries only the reader's error.
  if (!toolkit::readSavedFile(path, text, error)) {
    FileReport report;
    report.name = path;
    report.readError = error;
    return report;
  }
  return checkText(path, text);
}

std::string reportLine(const FileReport& r) {
  std::string line = r.name + ": ";
  if (!r.readError.empty()) return line + "not read: " + r.readError;
  const ArrayCheck& c = r.check;
  // "magic" appears only when the check passed, e.g. "8x8x8 magic cube" against "8x8x8 cube".
  line += std::string(shapeOf(r.kind)) + (c.passed() ? " magic " : " ") + nameOf(r.kind);
  if (!r.codesMismatch.empty())
    line += " checked from its planes, as the codes no longer match (" + r.codesMismatch + ")";
  const std::string range = std::to_string(c.first) + ".." + std::to_string(c.last);
  // A numbers problem ends the line before the sums, since the array checks return before summing.
  if (!c.numbersProblem.empty()) return line + ", FAILED: not " + range + " once: " + c.numbersProblem;
  line += ", " + range + " once, " + std::to_string(c.sumTypes) + " sum types at " +
          std::to_string(c.positions) + " positions: ";
  // A passing line ends with the constant every sum reached, e.g. "all 2044".
  if (!c.sumFailure) return line + "all " + std::to_string(c.magicConstant);
  const SumFailure& f = *c.sumFailure;
  return line + "FAILED: \"" + f.type + "\" " + f.subType + " at " + placeText(f.place) + " sums to " +
         std::to_string(f.sum) + ", not " + std::to_string(c.magicConstant);
}

std::string reportJson(const FileReport& r) {
  std::string json = "{\"file\": " + jsonString(r.name) + ", \"kind\": \"" + nameOf(r.kind) +
                     "\", \"passed\": " + (r.passed() ? "true" : "false") +
                     ", \"error\": " + jsonStringOrNull(r.readError);
  // A report for an unread file has only file, kind, passed and error.
  if (!r.readError.empty()) return json + "}";
  const ArrayCheck& c = r.check;
  json += ", \"codesMatch\": " + std::string(r.codesMismatch.empty() ? "true" : "false") +
          ", \"codesMismatch\": " + jsonStringOrNull(r.codesMismatch);
  json += ", \"numbers\": {\"first\": " + std::to_string(c.first) + ", \"last\": " + std::to_string(c.last) +
          ", \"once\": " + (c.numbersProblem.empty() ? "true" : "false") +
          ", \"problem\": " + jsonStringOrNull(c.numbersProblem) + "}";
  json += ", \"sums\": {\"types\": " + std::to_string(c.sumTypes) +
          ", \"positions\": " + std::to_string(c.positions) +
          ", \"magicConstant\": " + std::to_string(c.magicConstant) +
          ", \"checked\": " + (c.numbersProblem.empty() ? "true" : "false") + ", \"failure\": ";
  if (!c.sumFailure) {
    json += "null";
  } else {
    const SumFailure& f = *c.sumFailure;
    json += "{\"type\": " + jsonString(f.type) + ", \"subType\": " + jsonString(f.subType) +
            ", \"place\": " + jsonPlace(f.place) + ", \"sum\": " + std::to_string(f.sum) + "}";
  }
  // Closes the "sums" object and then the outer object.
  return json + "}}";
}

}  // namespace magic_check
