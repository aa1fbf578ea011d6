/*
 * Runs one Search on a thread of its own. start() first ends any earlier run, launch() resets the
 * shared results under the mutex and spawns run(), and run() loops over trials until it is
 * stopped, its list is full, the search is exhausted or the try limit is reached. Each hit is
 * published under the mutex and the trial count through an atomic. The reason for ending is
 * written last and signalled on ended_ for waitUntilEnded().
 */
#include "hypercube/core/search_worker.h"

namespace hypercube {

SearchWorker::~SearchWorker() { stop(); }

void SearchWorker::start(SearchMaker make, long long maxTries) {
  // Joining the old thread first keeps two threads from ever touching found_ or search_ at once.
  stop();
  launch(std::move(make), maxTries);
}

void SearchWorker::start(std::unique_ptr<Search> search, long long maxTries) {
  stop();
  // An empty maker tells run() to keep the search_ set here instead of making one.
  search_ = std::move(search);
  launch(SearchMaker(), maxTries);
}

void SearchWorker::launch(SearchMaker make, long long maxTries) {
  {
    // started_ and end_ are set before the thread exists, so running() is true straight after
    // start().
    std::lock_guard lock(mutex_);
    found_.clear();
    end_ = SearchEnd::running;
    started_ = true;
  }
  // Cleared only after the old thread has joined; otherwise the new run would see the old stop
  // request and end at once.
  stopRequested_.store(false);
  tried_.store(0);
  thread_ = std::thread([this, make = std::move(make), maxTries] { run(make, maxTries); });
}

void SearchWorker::stop() {
  stopRequested_.store(true, std::memory_order_relaxed);
  if (thread_.joinable()) thread_.join();
}

bool SearchWorker::running() const {
  std::lock_guard lock(mutex_);
  return started_ && end_ == SearchEnd::running;
}

bool SearchWorker::waitUntilEnded(std::chrono::milliseconds timeout) {
  std::unique_lock lock(mutex_);
  // The predicate is true when nothing was ever started, so the wait returns immediately instead
  // of waiting out the timeout.
  return ended_.wait_for(lock, timeout, [this] { return !started_ || end_ != SearchEnd::running; });
}

SearchEnd SearchWorker::end() const {
  std::lock_guard lock(mutex_);
  return end_;
}

std::size_t SearchWorker::foundCount() const {
  std::lock_guard lock(mutex_);
  return found_.size();
}

void SearchWorker::candidatesFrom(std::size_t from, std::vector<Candidate>& out) const {
  std::lock_guard lock(mutex_);
  for (std::size_t i = from; i < found_.size(); ++i) out.push_back(found_[i]);
}

void SearchWorker::run(const SearchMaker& make, long long maxTries) {
  if (make) search_ = make();
  Search& search = *search_;
  const auto capacity = static_cast<std::size_t>(search.capacity());
  std::size_t found = 0;
  long long tried = 0;
  SearchEnd end = SearchEnd::running;
  Candidate candidate;
  // The checks run in this order, so a search that fills its list on its last candidate ends as
  // full, not exhausted, and maxTries 0 ends with tryLimit before any trial.
  while (end == SearchEnd::running) {
    if (stopRequested_.load(std::memory_order_relaxed)) {
      end = SearchEnd::stopped;
    } else if (found >= capacity) {
      end = SearchEnd::full;
    } else if (search.exhausted()) {
      end = SearchEnd::exhausted;
    } else if (tried >= maxTries) {
      end = SearchEnd::tryLimit;
    } else {
      const bool hit = search.trial(candidate);
      tried_.store(++tried, std::memory_order_relaxed);
      if (hit) {
        std::lock_guard lock(mutex_);
        found_.push_back(candidate);
        ++found;
      }
    }
  }
  {
    std::lock_guard lock(mutex_);
    // end_ is written only after the last push_back, so once running() is false, candidatesFrom
    // sees every find.
    end_ = end;
  }
  ended_.notify_all();
}

}  // namespace hypercube
