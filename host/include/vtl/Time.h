#pragma once
#include <cstdint>
#include <string>

namespace vtl {

class TimeSpan {
public:
    TimeSpan() = default;
    explicit TimeSpan(int64_t ms) : ms_(ms) {}
    static TimeSpan seconds(int64_t s) { return TimeSpan(s * 1000); }
    int64_t getMilliseconds() const { return ms_; }
    int64_t getSeconds() const { return ms_ / 1000; }
    TimeSpan operator+(TimeSpan o) const { return TimeSpan(ms_ + o.ms_); }
    TimeSpan operator-(TimeSpan o) const { return TimeSpan(ms_ - o.ms_); }
    bool operator<(TimeSpan o) const { return ms_ < o.ms_; }
    bool operator==(TimeSpan o) const { return ms_ == o.ms_; }

private:
    int64_t ms_ = 0;
};

// A point of wall time in milliseconds since the Unix epoch, read from the
// host clock (manual in tests).
class Time {
public:
    Time() = default;
    explicit Time(int64_t epochMs) : ms_(epochMs) {}
    static Time now();
    int64_t getMilliseconds() const { return ms_; }
    int64_t getSeconds() const { return ms_ / 1000; }
    Time operator+(TimeSpan s) const { return Time(ms_ + s.getMilliseconds()); }
    TimeSpan operator-(Time o) const { return TimeSpan(ms_ - o.ms_); }
    bool operator<(Time o) const { return ms_ < o.ms_; }
    bool operator==(Time o) const { return ms_ == o.ms_; }
    // strftime of the local time ("%H:%M:%S" ...).
    std::string format(const char* pattern) const;

private:
    int64_t ms_ = 0;
};

}  // namespace vtl
