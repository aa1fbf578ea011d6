#pragma once

namespace toolkit {

// Seconds on a monotonic clock with millisecond resolution or better. Only the
// difference of two readings means anything (repeat and delay timers).
double getTime();

}  // namespace toolkit
