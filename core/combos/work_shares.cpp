#include "core/combos/work_shares.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace qorvel {

int threadsFor(int requested, int64_t total, int64_t perThread) {
    const int cores = std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
    const int wanted = requested > 0 ? requested : cores;
    const int64_t useful = std::max<int64_t>(1, total / std::max<int64_t>(perThread, 1));
    return static_cast<int>(std::clamp<int64_t>(wanted, 1, useful));
}

std::pair<int64_t, int64_t> shareOf(int k, int threads, int64_t total) {
    return {total * k / threads, total * (k + 1) / threads};
}

void forEachShare(int threads, int64_t total, const std::function<void(int, int64_t, int64_t)>& work) {
    std::vector<std::thread> workers;
    for (int k = 1; k < threads; ++k) {
        const auto [first, last] = shareOf(k, threads, total);
        workers.emplace_back([&work, k, first = first, last = last] { work(k, first, last); });
    }
    const auto [first, last] = shareOf(0, threads, total);
    work(0, first, last);
    for (std::thread& worker : workers) worker.join();
}

}  // namespace qorvel
