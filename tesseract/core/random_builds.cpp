#include "tesseract/core/random_builds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include "tesseract/core/building.h"

namespace tesseract {

namespace {

using Clock = std::chrono::steady_clock;

double msSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// A code number chosen uniformly among the offered codes, or 0 when none is offered.
int randomOffered(const TesseractState& s, std::mt19937& rng) {
    int offered[codeCount];
    int n = 0;
    for (int i = 0; i < codeCount; ++i)
        if (s.onoff[static_cast<std::size_t>(i)]) offered[n++] = i + 1;
    if (n == 0) return 0;
    return offered[std::uniform_int_distribution<int>(0, n - 1)(rng)];
}

// The value at nearest rank `fraction` of sorted values.
double atRank(const std::vector<double>& sorted, double fraction) {
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

} // namespace

void summarizeOfferTimes(std::vector<double> ms, RandomBuildFigures& figures) {
    figures.clicks = static_cast<long>(ms.size());
    if (ms.empty()) return;
    std::sort(ms.begin(), ms.end());
    figures.medianMs = atRank(ms, 0.5);
    figures.p99Ms = atRank(ms, 0.99);
    figures.worstMs = ms.back();
}

bool randomBuild(TesseractState& s, std::mt19937& rng, std::vector<double>& ms) {
    auto start = Clock::now();
    restartBuild(s);
    ms.push_back(msSince(start));
    while (!s.completed) {
        const int code = randomOffered(s, rng);
        if (code == 0) return false;
        start = Clock::now();
        chooseCode(s, code);
        ms.push_back(msSince(start));
    }
    return true;
}

RandomBuildFigures runRandomBuilds(int builds, std::uint32_t seed) {
    RandomBuildFigures figures;
    auto s = std::make_unique<TesseractState>();
    s->certificates.rng.seed(seed);
    std::mt19937 rng(seed);
    std::vector<double> ms;
    ms.reserve(static_cast<std::size_t>(std::max(builds, 0)) * 65);
    const auto start = Clock::now();
    for (int b = 0; b < builds; ++b) {
        ++figures.builds;
        if (!randomBuild(*s, rng, ms)) ++figures.deadEnds;
    }
    if (builds > 0) figures.buildMs = msSince(start) / builds;
    summarizeOfferTimes(std::move(ms), figures);
    return figures;
}

} // namespace tesseract
