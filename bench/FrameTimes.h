#pragma once

#include <time.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <vector>

inline double MsSince(std::chrono::steady_clock::time_point start)
{
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
}

// Main-thread time of single frames, in milliseconds.
class FrameTimes
{
public:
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

// Wall time and the main thread's own processor time of one step. On a shared
// machine the wall time also holds the moments other programs had the
// processor and waits for the disk; the processor time is the frame's work.
struct StepTime
{
    double wallMs = 0;
    double cpuMs = 0;

    template <typename Step>
    static StepTime Of(Step step)
    {
        const auto wall = std::chrono::steady_clock::now();
        const double cpu = ThreadCpuMs();
        step();
        return {std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - wall).count(),
                ThreadCpuMs() - cpu};
    }

    static double ThreadCpuMs()
    {
        timespec t{};
        clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
        return double(t.tv_sec) * 1000.0 + double(t.tv_nsec) / 1e6;
    }
};
