/*
 * Formats a place as its coordinates in parentheses, so {1,2,3} becomes "(1,2,3)".
 */
#include "tools/magic_check/array_check.h"

namespace magic_check {

std::string placeText(const Place& place) {
  std::string text = "(";
  for (std::size_t i = 0; i < place.size(); ++i) {
    if (i > 0) text += ',';
    text += std::to_string(place[i]);
  }
  return text + ")";
}

}  // namespace magic_check
