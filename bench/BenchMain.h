#pragma once
#include <functional>

class RatioReporter;

// What the benchmarks drawn on a display start and end with: the toolkit and
// the scene's services up (the per-frame log lines off) for as long as this
// lives.
class BenchDisplay {
public:
    // Says on stderr that the program needs a display when there is none.
    explicit BenchDisplay(const char* program);
    ~BenchDisplay();
    BenchDisplay(const BenchDisplay&) = delete;
    BenchDisplay& operator=(const BenchDisplay&) = delete;

    bool isOk() const { return ok_; }

private:
    bool ok_;
};

// Takes the benchmark flags, runs the benchmarks through a reporter that
// keeps their times and hands it to afterRuns; beforeRuns comes between the
// flags and the runs. False, each reason told on stderr, when a run refused
// to report.
bool runBenchmarks(int& argc, char** argv, const std::function<void()>& beforeRuns,
                   const std::function<void(const RatioReporter&)>& afterRuns);
