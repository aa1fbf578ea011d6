/*
 * Reads the steady clock as a count of seconds in a double.
 */
#include "toolkit/clock.h"

#include <chrono>

namespace toolkit {

double getTime() {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

}  // namespace toolkit
