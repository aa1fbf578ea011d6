/*
 * Runs whole builds through the state's own click handlers: each build restarts the state, then
 * picks a uniformly random offered code and chooses it until the state is complete or nothing is
 * offered. Every restart and every chosen code is timed on the wall clock and on the thread's CPU
 * clock, and the times are sorted into nearest-rank figures once all builds have run. One state
 * serves every build, so what its certificates keep carries from one build to the next.
 */
#include "tesseract/core/random_builds.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>

#include <time.h>

#include "tesseract/core/building.h"

namespace tesseract {

namespace {

using Clock = std::chrono::steady_clock;

// Reads the CPU time used by the calling thread, in ms, so time spent in other threads or
// processes while this one waits is not counted.
double cpuNowMs() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) * 1e-6;
}

// Times one click.
template <typename Click>
void timed(OfferTimes& times, Click click) {
    const double cpuStart = cpuNowMs();
    const auto start = Clock::now();
    click();
    times.wallMs.push_back(std::chrono::duration<double, std::milli>(Clock::now() - start).count());
    times.cpuMs.push_back(cpuNowMs() - cpuStart);
}

// A code number chosen uniformly among the offered codes, or 0 when none is offered.
int randomOffered(const TesseractState& s, std::mt19937& rng) {
    // Offered codes are stored as numbers i + 1, which leaves 0 free to mean that nothing is
    // offered.
    int offered[codeCount];
    int n = 0;
    for (int i = 0; i < codeCount; ++i)
        if (s.onoff[static_cast<std::size_t>(i)]) offered[n++] = i + 1;
    if (n == 0) return 0;
    return offered[std::uniform_int_distribution<int>(0, n - 1)(rng)];
}

// The value at nearest rank `fraction` of sorted values.
double atRank(const std::vector<double>& sorted, double fraction) {
    // Nearest rank: with 65 sorted values and fraction 0.99, ceil(64.35) = 65 picks the last
    // value; with 4 values and 0.5, rank 2 picks the second. The clamp keeps a fraction of 0 on
    // the first value.
    const auto rank = static_cast<std::size_t>(std::ceil(fraction * static_cast<double>(sorted.size())));
    return sorted[std::clamp<std::size_t>(rank, 1, sorted.size()) - 1];
}

}  // namespace

void summarizeOfferTimes(OfferTimes times, RandomBuildFigures& figures) {
    figures.clicks = static_cast<long>(times.wallMs.size());
    if (times.wallMs.empty()) return;
    // Wall and CPU times are sorted separately, so a CPU percentile need not come from the same
    // click as the wall percentile of the same rank.
    std::sort(times.wallMs.begin(), times.wallMs.end());
    std::sort(times.cpuMs.begin(), times.cpuMs.end());
    figures.medianMs = atRank(times.wallMs, 0.5);
    figures.p99Ms = atRank(times.wallMs, 0.99);
    figures.worstMs = times.wallMs.back();
    figures.p99CpuMs = atRank(times.cpuMs, 0.99);
    figures.worstCpuMs = times.cpuMs.back();
}

bool randomBuild(TesseractState& s, std::mt19937& rng, OfferTimes& times) {
    timed(times, [&] { restartBuild(s); });
    while (!s.completed) {
        const int code = randomOffered(s, rng);
        if (code == 0) return false;
        timed(times, [&] { chooseCode(s, code); });
    }
    return true;
}

RandomBuildFigures runRandomBuilds(int builds, std::uint32_t seed, bool certified) {
    RandomBuildFigures figures;
    auto s = std::make_unique<TesseractState>();
    s->certificates.enabled = certified;
    s->certificates.rng.seed(seed);
    std::mt19937 rng(seed);
    OfferTimes times;
    // Room for one restart plus 64 chosen codes per build (four codes for each of 16 base
    // tesseracts); a negative count reserves nothing.
    const auto expected = static_cast<std::size_t>(std::max(builds, 0)) * 65;
    times.wallMs.reserve(expected);
    times.cpuMs.reserve(expected);
    const auto start = Clock::now();
    for (int b = 0; b < builds; ++b) {
        ++figures.builds;
        if (!randomBuild(*s, rng, times)) ++figures.deadEnds;
    }
    // A mean over all builds, dead ends included.
    if (builds > 0) figures.buildMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count() / builds;
    figures.undecided = s->certificates.undecidedTotal;
    summarizeOfferTimes(std::move(times), figures);
    return figures;
}

}  // namespace tesseract
