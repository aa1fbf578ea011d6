#pragma once
// What the three frame benchmarks share: each screen of a program is one benchmark
// that draws a frame 1/60 s after the last, swaps and finishes it. Time is the wall
// clock; CPU is the whole process's (llvmpipe draws on threads of its own).
//
// With --screenshots=DIR a frame benchmark times nothing: it draws each screen and
// writes the back buffer to DIR/<program>_<screen>.ppm, to compare two builds' pixels
// (e.g. `compare -metric AE before/x.ppm after/x.ppm null:`).
#include <GL/freeglut.h>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace framebench {

// Draws one whole frame at clock time `now` into the back buffer, without swapping.
using Frame = std::function<void(double now)>;

struct Screen {
  std::string name;
  Frame frame;
};

inline std::vector<Screen>& screens() {
  static std::vector<Screen> all;
  return all;
}

// A screen of the program; `frame` may build its state on its first call.
inline void addScreen(std::string name, Frame frame) {
  screens().push_back({std::move(name), std::move(frame)});
}

// A screen reached by what a person does with a fresh driver (`reach`, once, on the
// first frame), then drawn by `draw` as the program's display callback draws it.
template <class Driver>
Frame reachedScreen(std::function<void(Driver&)> reach, std::function<void(Driver&)> draw) {
  auto driver = std::make_shared<std::unique_ptr<Driver>>();
  return [driver, reach, draw](double) {
    if (!*driver) {
      *driver = std::make_unique<Driver>();
      reach(**driver);
    }
    draw(**driver);
  };
}

inline void timeFrames(benchmark::State& bench, Frame const& frame) {
  double now = 1000;
  frame(now);  // the first frame brings every animation to rest
  for (auto _ : bench) {
    now += 1.0 / 60;
    frame(now);
    glutSwapBuffers();
    glFinish();
  }
  bench.counters["fps"] =
      benchmark::Counter(static_cast<double>(bench.iterations()), benchmark::Counter::kIsRate);
}

// The canvas as a binary PPM, top row first.
inline bool writeBackBuffer(std::string const& path) {
  constexpr int width = 1024, height = 640;
  std::vector<unsigned char> rgb(width * height * 3);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadBuffer(GL_BACK);
  glReadPixels(0, 0, width, height, GL_RGB, GL_UNSIGNED_BYTE, rgb.data());
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  std::fprintf(file, "P6\n%d %d\n255\n", width, height);
  for (int y = height - 1; y >= 0; --y)
    std::fwrite(&rgb[static_cast<size_t>(y * width * 3)], 1, width * 3, file);
  return std::fclose(file) == 0;
}

inline int writeScreenshots(std::string const& program, std::string const& folder) {
  for (Screen const& screen : screens()) {
    screen.frame(1000);
    screen.frame(1000 + 1.0 / 60);
    glFinish();
    std::string const path = folder + "/" + program + "_" + screen.name + ".ppm";
    if (!writeBackBuffer(path)) {
      std::fprintf(stderr, "cannot write %s\n", path.c_str());
      return 1;
    }
    std::printf("%s\n", path.c_str());
  }
  return 0;
}

// The benchmark program's main, once the window is open and the screens are added.
inline int run(std::string const& program, int argc, char** argv) {
  char const prefix[] = "--screenshots=";
  for (int i = 1; i < argc; ++i)
    if (std::strncmp(argv[i], prefix, sizeof prefix - 1) == 0)
      return writeScreenshots(program, argv[i] + sizeof prefix - 1);
  for (Screen const& screen : screens()) {
    Frame const frame = screen.frame;
    benchmark::RegisterBenchmark(screen.name.c_str(),
                                 [frame](benchmark::State& bench) { timeFrames(bench, frame); })
        ->UseRealTime()
        ->MeasureProcessCPUTime()
        ->Unit(benchmark::kMillisecond)
        ->MinTime(2.0);
  }
  benchmark::Initialize(&argc, argv);
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace framebench
