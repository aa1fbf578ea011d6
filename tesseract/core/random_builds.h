#pragma once
// Random builds as a person might click them: every click picks uniformly among the offered
// codes, from the start to the 16th base tesseract. Measures how long each click takes to
// compute the next offers and counts the builds that run out of offers. Shared by the
// quelvarin_builds runner, the benchmark and the tests.
#include <cstdint>
#include <random>
#include <vector>

#include "tesseract/core/state.h"

namespace tesseract {

// The time of each click in ms: on the wall clock (what a person waits) and in CPU time of
// the thread (which a busy machine does not stretch).
struct OfferTimes {
    std::vector<double> wallMs;
    std::vector<double> cpuMs;
};

struct RandomBuildFigures {
    int builds = 0;
    int deadEnds = 0;     // builds that reached a state with nothing offered, not complete
    long clicks = 0;      // timed calls: a restart per build and every chosen code
    double medianMs = 0;  // offer time per click, wall clock
    double p99Ms = 0;
    double worstMs = 0;
    double p99CpuMs = 0;  // the same in CPU time
    double worstCpuMs = 0;
    double buildMs = 0;  // mean wall time of a whole build
    long undecided = 0;  // offered codes withdrawn unsettled (see Certificates)
};

// The offer times gathered into the figures: nearest-rank median and 99th percentile.
void summarizeOfferTimes(OfferTimes times, RandomBuildFigures& figures);

// One build in `s` from a restart: random offered codes until complete or nothing is
// offered. Appends the time of each click to `times`; true when the build completed.
bool randomBuild(TesseractState& s, std::mt19937& rng, OfferTimes& times);

// `builds` random builds from `seed` in one state (kept certificates carry over, as they
// do in the program); with `certified` false, on the generator's offers alone.
RandomBuildFigures runRandomBuilds(int builds, std::uint32_t seed, bool certified = true);

}  // namespace tesseract
