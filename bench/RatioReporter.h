#pragma once
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, keeping each run's real time per iteration (by the
// benchmark's full name) for the ratios a benchmark prints after the runs.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (run.run_type == Run::RT_Iteration && run.iterations > 0)
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of a run, 0 when it did not run.
    double time(const std::string& name) const {
        auto it = times.find(name);
        return it == times.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
};
