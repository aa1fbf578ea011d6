#pragma once
// The checker screens' scans, shared by the three programs: a scan button cycles
// off -> timed -> every pass -> off; a timed scan steps once a period by the clock; the
// position scan advances the position like an odometer.
#include <initializer_list>

namespace toolkit {

// A scan button's state: 0 off, 1 timed, 2 a step on every pass.
int nextScanMode(int mode);

// Whether the scan steps in this pass: always when it runs every pass; when timed, once
// `period` seconds have passed since `timer` (which then becomes `now`).
bool scanStepDue(int mode, double& timer, double period, double now);

// Advances the position like an odometer, the first wheel fastest: each wheel counts
// 0 .. size - 1; from the last position every wheel goes back to 0.
void advanceOdometer(std::initializer_list<int*> wheels, int size);

}  // namespace toolkit
