#pragma once
// The readable account of a run on stdout: one line per thing that happens,
// each stamped with the host clock's milliseconds since the start.
#include <cstdint>
#include <string>

namespace devhost {

class Reporter {
public:
    Reporter();
    // Prints "[<ms>] <text>"; line breaks and control characters in the text
    // are escaped so that every event stays on one line.
    void line(const std::string& text) const;

private:
    int64_t start_;
};

// Whether everything printed on stdout so far has reached it (what is still
// buffered is flushed now); otherwise why not, as the first write that failed
// told (a full device).
bool reportWritten(std::string& why);

// The report cannot reach standard output at all (it was closed): the run
// tells it as a report that could not be written, for this reason.
void reportLost(const std::string& why);

}  // namespace devhost
