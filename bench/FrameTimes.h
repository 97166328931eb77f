#pragma once

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

// Main-thread wall time of single frames, in milliseconds.
class FrameTimes
{
public:
    template <typename Step>
    double Time(Step step)
    {
        const auto start = std::chrono::steady_clock::now();
        step();
        const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
        m_ms.push_back(ms);
        return ms;
    }
    void Add(double ms) { m_ms.push_back(ms); }

    size_t Count() const { return m_ms.size(); }
    double Worst() const { return m_ms.empty() ? 0.0 : *std::max_element(m_ms.begin(), m_ms.end()); }
    // Nearest rank: the frame that p percent of the frames do not exceed.
    double Percentile(double p) const
    {
        if (m_ms.empty())
            return 0.0;
        std::vector<double> sorted = m_ms;
        std::sort(sorted.begin(), sorted.end());
        size_t rank = size_t(p / 100.0 * double(sorted.size()) + 0.999999);
        rank = std::clamp<size_t>(rank, 1, sorted.size());
        return sorted[rank - 1];
    }
    size_t Over(double ms) const
    {
        return size_t(std::count_if(m_ms.begin(), m_ms.end(), [ms](double v) { return v > ms; }));
    }

private:
    std::vector<double> m_ms;
};
