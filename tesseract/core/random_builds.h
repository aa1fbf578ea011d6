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

struct RandomBuildFigures {
    int builds = 0;
    int deadEnds = 0;      // builds that reached a state with nothing offered, not complete
    long clicks = 0;       // timed calls: a restart per build and every chosen code
    double medianMs = 0;   // offer time per click
    double p99Ms = 0;
    double worstMs = 0;
    double buildMs = 0;    // mean time of a whole build
};

// The offer times (ms) gathered into the figures: nearest-rank median and 99th percentile.
void summarizeOfferTimes(std::vector<double> ms, RandomBuildFigures& figures);

// One build in `s` from a restart: random offered codes until complete or nothing is
// offered. Appends the time of each click (ms) to `ms`; true when the build completed.
bool randomBuild(TesseractState& s, std::mt19937& rng, std::vector<double>& ms);

// `builds` random builds from `seed` in one state (kept certificates carry over, as they
// do in the program).
RandomBuildFigures runRandomBuilds(int builds, std::uint32_t seed);

} // namespace tesseract
