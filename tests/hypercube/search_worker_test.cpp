// The worker thread that runs a search: the same results as the search run
// directly, and every way it ends (full list, exhausted, try limit, stop).
#include "hypercube/core/search_worker.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstring>
#include <thread>
#include <vector>

#include "hypercube/core/baselines.h"
#include "tests/hypercube/fixtures.h"

namespace hypercube::testing {
namespace {

using std::chrono::milliseconds;

// Generous: the machine may be busy.
constexpr milliseconds deadline{60'000};

std::vector<Candidate> candidatesOf(const SearchWorker& worker) {
  std::vector<Candidate> found;
  worker.candidatesFrom(0, found);
  return found;
}

bool sameCandidates(const std::vector<Candidate>& a, const std::vector<Candidate>& b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (a[i].size != b[i].size || std::memcmp(a[i].codes, b[i].codes, sizeof a[i].codes) != 0) return false;
  }
  return true;
}

TEST(HypercubeSearchWorker, FindsWhatTheSearchFindsRunDirectly) {
  const Codes table(firstRows(validTable, 12));
  std::vector<Candidate> direct;
  long long directTries = 0;
  auto search = rowSearch(table.codes, 12, 21);
  Candidate c;
  while (direct.size() < 25) {
    ++directTries;
    if (search->trial(c)) direct.push_back(c);
  }
  SearchWorker worker;
  worker.start(rowSearch(table.codes, 12, 21));
  ASSERT_TRUE(worker.waitUntilEnded(deadline));
  EXPECT_FALSE(worker.running());
  EXPECT_EQ(worker.end(), SearchEnd::full);
  EXPECT_EQ(worker.tried(), directTries);
  EXPECT_TRUE(sameCandidates(candidatesOf(worker), direct));
  // Candidates from an index on.
  std::vector<Candidate> tail;
  worker.candidatesFrom(20, tail);
  EXPECT_EQ(tail.size(), 5u);
}

// A search's preparation (milliseconds for many rows) runs on the worker
// thread, not on the caller's.
TEST(HypercubeSearchWorker, MakesTheSearchOnItsThread) {
  const Codes table(firstRows(validTable, 12));
  std::thread::id madeOn;
  SearchWorker worker;
  worker.start([&madeOn, &table] {
    madeOn = std::this_thread::get_id();
    return rowSearch(table.codes, 12, 21);
  });
  ASSERT_TRUE(worker.waitUntilEnded(deadline));
  EXPECT_NE(madeOn, std::this_thread::get_id());
  EXPECT_NE(madeOn, std::thread::id());
  EXPECT_EQ(worker.foundCount(), 25u);
}

TEST(HypercubeSearchWorker, EndsWhenExhaustedOrAtTheTryLimit) {
  const Codes table(firstRows(validTable, 18) + "/ C4 B0 D117 A0 -");  // no E line fits
  SearchWorker worker;
  worker.start(eScan(table.codes, 19, 4, 1));
  ASSERT_TRUE(worker.waitUntilEnded(deadline));
  EXPECT_EQ(worker.end(), SearchEnd::exhausted);
  EXPECT_EQ(worker.tried(), 32768);
  EXPECT_EQ(worker.foundCount(), 0u);

  const Codes full(validTable);
  worker.start(rowSearch(full.codes, 24, 1), 5000);
  ASSERT_TRUE(worker.waitUntilEnded(deadline));
  EXPECT_EQ(worker.end(), SearchEnd::tryLimit);
  EXPECT_EQ(worker.tried(), 5000);
}

// A search that would run for hours stops at once, keeps its count, and a new
// search can start on the same worker; the destructor stops a running one.
TEST(HypercubeSearchWorker, StopsAtOnce) {
  const Codes table(validTable);
  SearchWorker worker;
  worker.start(rowSearch(table.codes, 24, 1));
  EXPECT_TRUE(worker.running());
  const auto until = std::chrono::steady_clock::now() + deadline;
  while (worker.tried() == 0 && std::chrono::steady_clock::now() < until) {
    worker.waitUntilEnded(milliseconds(5));
  }
  EXPECT_TRUE(worker.running());
  worker.stop();
  EXPECT_FALSE(worker.running());
  EXPECT_EQ(worker.end(), SearchEnd::stopped);
  const long long tried = worker.tried();
  EXPECT_GT(tried, 0);
  EXPECT_EQ(worker.tried(), tried);

  worker.start(rowSearch(table.codes, 3, 1));
  ASSERT_TRUE(worker.waitUntilEnded(deadline));
  EXPECT_EQ(worker.end(), SearchEnd::full);
  EXPECT_EQ(worker.foundCount(), 25u);

  // Starting replaces a running search; the destructor ends the last one.
  SearchWorker busy;
  busy.start(rowSearch(table.codes, 24, 2));
  busy.start(rowSearch(table.codes, 24, 3));
  EXPECT_TRUE(busy.running());
}

TEST(HypercubeSearchWorker, NothingRunsBeforeTheFirstStart) {
  SearchWorker worker;
  EXPECT_FALSE(worker.running());
  EXPECT_TRUE(worker.waitUntilEnded(milliseconds(0)));
  EXPECT_EQ(worker.end(), SearchEnd::running);
  EXPECT_EQ(worker.tried(), 0);
  worker.stop();
  EXPECT_EQ(worker.foundCount(), 0u);
}

}  // namespace
}  // namespace hypercube::testing
