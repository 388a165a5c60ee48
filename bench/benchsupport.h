#pragma once

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

namespace benchsupport {

using Clock = std::chrono::steady_clock;

inline double msSince(Clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Durations of one measured thing, in milliseconds.
class Samples {
public:
    void add(double ms) { m_ms.push_back(ms); }
    bool empty() const { return m_ms.empty(); }

    // The value below which the given share of the samples lie (nearest rank).
    double percentile(double share) const
    {
        if (m_ms.empty())
            return 0.0;
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        const size_t rank = size_t(std::ceil(share * double(sorted.size())));
        return sorted[std::min(sorted.size() - 1, rank == 0 ? 0 : rank - 1)];
    }
    double median() const { return percentile(0.5); }
    double best() const { return m_ms.empty() ? 0.0 : *std::min_element(m_ms.begin(), m_ms.end()); }

private:
    std::vector<double> m_ms;
};

// The last line of every benchmark program: RESULT key=value ...
inline void printResult(const std::vector<std::pair<std::string, double>>& values)
{
    std::printf("RESULT");
    for (const auto& v : values)
        std::printf(" %s=%.3f", v.first.c_str(), v.second);
    std::printf("\n");
    std::fflush(stdout);
}

} // namespace benchsupport
