// Splitting a run over many tickets between threads: contiguous shares in order, so that results joined
// share by share are what one thread finds.
#pragma once
#include <cstdint>
#include <functional>
#include <utility>

namespace qorvel {

// The threads a run over `total` items uses: `requested` (one per core when 0 or less), no more than the
// items give work for (at least `perThread` each), at least one.
int threadsFor(int requested, int64_t total, int64_t perThread = int64_t{1} << 14);

// Share k of `threads` over `total` items: [first, last).
std::pair<int64_t, int64_t> shareOf(int k, int threads, int64_t total);

// Runs work(k, first, last) for every share, share 0 on this thread and the others on threads of their own,
// and returns when all are done.
void forEachShare(int threads, int64_t total, const std::function<void(int, int64_t, int64_t)>& work);

}  // namespace qorvel
