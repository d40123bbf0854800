#pragma once
#include <map>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

// The console report, keeping each run's real time per iteration (by the
// benchmark's full name, and by its function's name) for the ratios a
// benchmark prints after the runs, and the runs refused with their reasons.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) {
                refused.push_back(run.benchmark_name() + ": " + run.error_message);
            } else if (run.run_type == Run::RT_Iteration && run.iterations > 0) {
                times[run.benchmark_name()] = run.GetAdjustedRealTime();
                functionTimes[run.run_name.function_name] = run.GetAdjustedRealTime();
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    // The time of a run by its full name, or by its function's name (a run
    // with fixed iterations or manual time has them in its full name); 0
    // when it did not run or was refused.
    double time(const std::string& name) const {
        auto it = times.find(name);
        if (it != times.end()) return it->second;
        it = functionTimes.find(name);
        return it == functionTimes.end() ? 0.0 : it->second;
    }
    std::map<std::string, double> times;
    std::map<std::string, double> functionTimes;
    // "BM_Name: reason" for each run that refused to report.
    std::vector<std::string> refused;
};
