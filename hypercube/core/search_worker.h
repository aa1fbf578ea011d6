#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <limits>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "hypercube/core/search.h"

namespace hypercube {

// How a search ended.
enum class SearchEnd {
  running,    // not ended yet (or never started)
  full,       // the list is full
  exhausted,  // every candidate was tried
  tryLimit,   // the given number of trials was made
  stopped,    // stop() was called
};

// Runs one search at a time at full speed on a thread of its own. The thread
// owns the search (and so its copy of the table); what it finds is handed over
// under a mutex, the number of trials through an atomic. stop() returns once
// the thread has ended, within about one trial; the destructor stops it too.
class SearchWorker {
 public:
  static constexpr long long noTryLimit = std::numeric_limits<long long>::max();

  SearchWorker() = default;
  ~SearchWorker();
  SearchWorker(const SearchWorker&) = delete;
  SearchWorker& operator=(const SearchWorker&) = delete;

  // Makes a search: called on the worker thread, so that a search that takes
  // milliseconds to prepare (the test of the rows above, the prepared test of a
  // cell) does not hold up the caller.
  using SearchMaker = std::function<std::unique_ptr<Search>()>;

  // Stops the search still running, if any, and starts the one `make` makes.
  // It runs until its list is full, it is exhausted, `maxTries` trials were
  // made, or stop().
  void start(SearchMaker make, long long maxTries = noTryLimit);
  // The same for a search made already.
  void start(std::unique_ptr<Search> search, long long maxTries = noTryLimit);

  // Asks the search to stop and waits for its thread. What it found stays.
  void stop();

  // True from start() until the search has ended.
  bool running() const;

  // Waits until the search has ended, at most `timeout`; true when it has.
  bool waitUntilEnded(std::chrono::milliseconds timeout);

  SearchEnd end() const;
  long long tried() const { return tried_.load(std::memory_order_relaxed); }
  std::size_t foundCount() const;

  // Appends the candidates found from index `from` on to `out` (in the order
  // found). Once running() is false, every candidate is there.
  void candidatesFrom(std::size_t from, std::vector<Candidate>& out) const;

 private:
  // Starts the thread; no search runs.
  void launch(SearchMaker make, long long maxTries);
  // The thread: makes the search (unless search_ holds it) and runs it.
  void run(const SearchMaker& make, long long maxTries);

  std::thread thread_;
  std::unique_ptr<Search> search_;  // touched by the thread only while it runs
  std::atomic<bool> stopRequested_{false};
  std::atomic<long long> tried_{0};
  mutable std::mutex mutex_;  // guards found_ and end_
  std::condition_variable ended_;
  std::vector<Candidate> found_;
  SearchEnd end_ = SearchEnd::running;
  bool started_ = false;
};

}  // namespace hypercube
