/*
 * Cycles scan buttons through three modes, decides when a scan steps, and advances odometer wheels
 * with carry.
 */
#include "toolkit/scans.h"

namespace toolkit {

int nextScanMode(int mode) { return (mode + 1) % 3; }

bool scanStepDue(int mode, double& timer, double period, double now) {
  if (mode == 2) return true;
  if (mode == 1 && now - timer >= period) {
    timer = now;
    return true;
  }
  return false;
}

void advanceOdometer(std::initializer_list<int*> wheels, int size) {
  for (int* wheel : wheels) {
    // With size 3, wheels at 2 and 1 become 0 and 2.
    if (++*wheel < size) return;
    *wheel = 0;
  }
}

}  // namespace toolkit
