/*
 * Times pieces of work in real time, not on the driver's clock, and gives percentiles of those
 * that counted.
 */
#pragma once

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <vector>

namespace corvane {

/// Durations in real milliseconds.
class Samples {
public:
    /// Times `work`, and keeps the result if it returns true.
    template <class Work>
    void take(Work work) {
        // A steady clock never runs backwards, so setting the system time cannot distort a
        // duration.
        const auto start = std::chrono::steady_clock::now();
        const bool counts = work();
        const std::chrono::duration<double, std::milli> elapsed = std::chrono::steady_clock::now() - start;
        if (counts)
            _durations.push_back(elapsed.count());
    }

    std::size_t size() const { return _durations.size(); }
    double median() const { return percentile(50); }

    double percentile(std::size_t rank) const {
        if (_durations.empty())
            throw std::runtime_error("nothing was painted, so there is nothing to measure");
        auto sorted = _durations;
        std::sort(sorted.begin(), sorted.end());
        // `rank` goes from 0 to 100 and the index rounds down: with 4 samples the median is index
        // 3 * 50 / 100 = 1, the lower of the middle two.
        return sorted[(sorted.size() - 1) * rank / 100];
    }

private:
    std::vector<double> _durations;
};

} // namespace corvane
