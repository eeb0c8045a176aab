#pragma once
// The figures of a benchmark and the one row format every benchmark program prints, so that
// bench/run.sh can put their output together into a single table. Plain C++: the start driver
// links no Qt.

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

namespace benchtable {

struct Summary {
    double median = 0, min = 0, max = 0;
    int count = 0;
};

inline Summary summarise(std::vector<double> values)
{
    Summary s;
    s.count = int(values.size());
    if (values.empty())
        return s;
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    s.median = n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
    s.min = values.front();
    s.max = values.back();
    return s;
}

inline void heading(const char *title, const char *unit)
{
    std::printf("\n%-58s %9s %9s %9s %6s\n", title, unit, "min", "max", "n");
}

inline void row(const std::string &what, const Summary &s)
{
    std::printf("  %-56s %9.2f %9.2f %9.2f %6d\n", what.c_str(), s.median, s.min, s.max, s.count);
    std::fflush(stdout);
}

inline void row(const std::string &what, const std::vector<double> &values)
{
    row(what, summarise(values));
}

// A row of one figure and a remark, e.g. a ratio of two medians or a memory figure.
inline void note(const std::string &what, double value, const std::string &remark = {})
{
    std::printf("  %-56s %9.2f  %s\n", what.c_str(), value, remark.c_str());
    std::fflush(stdout);
}

// A figure for each of several repetitions of a run, then their median and their spread (the
// largest less the smallest).
inline void repetitionHeading(const char *title, int repetitions)
{
    std::printf("\n%-58s", title);
    for (int r = 1; r <= repetitions; ++r)
        std::printf(" %7s%d", "rep ", r);
    std::printf(" %8s %8s\n", "median", "spread");
}

inline void repetitionRow(const std::string &what, const std::vector<double> &perRepetition)
{
    std::printf("  %-56s", what.c_str());
    for (double v : perRepetition)
        std::printf(" %8.2f", v);
    const Summary s = summarise(perRepetition);
    std::printf(" %8.2f %8.2f\n", s.median, s.max - s.min);
    std::fflush(stdout);
}

// A field of /proc/PID/status or /proc/PID/smaps_rollup in kB ("VmHWM", "Pss"); -1 if absent.
inline long procKb(int pid, const char *file, const std::string &field)
{
    std::ifstream in("/proc/" + (pid > 0 ? std::to_string(pid) : std::string("self")) + "/" + file);
    std::string line;
    while (std::getline(in, line)) {
        if (line.compare(0, field.size() + 1, field + ":") == 0)
            return std::stol(line.substr(field.size() + 1));
    }
    return -1;
}

inline double mib(long kb)
{
    return kb / 1024.0;
}

} // namespace benchtable
