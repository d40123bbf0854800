#pragma once
#include <atomic>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace vtl {

// The levels of records; the lower, the more it matters.
constexpr int kLogCritical = 1;  // what the table cannot draw without: a font or picture that will not load
constexpr int kLogNotice = 5;    // the tracking channel, and a load-time guard that failed
constexpr int kLogError = 6;     // a missing resource, a thread that would not start, a refused call
constexpr int kLogInfo = 7;      // ordinary lines, and warnings ("Warning!!!")

// Records are written only when their level is at or below g_level. Read by
// every thread that logs, while a test may change it.
extern std::atomic<int> g_level;

// Where finished records go. The host picks one (file, stderr); tests capture.
class LogSink {
public:
    virtual ~LogSink() = default;
    // line: the whole record without a trailing line break.
    virtual void write(int level, const std::string& tag, const std::string& line) = 0;
};

void setLogSink(std::shared_ptr<LogSink> sink);  // null: stderr
std::shared_ptr<LogSink> logSink();

// A record of this level would be written.
inline bool logEnabled(int level) { return level <= g_level; }

// One log record, written when it goes out of scope:
//   VTL_LOG(vtl::kLogInfo) << "text";
// Prefixed records read "<level> <thread>-<time>- <text>"; bare ones only the
// text. A line break inside a record continues on a line that starts with a
// tab, so that no text can forge a record of its own. A record whose level is
// off keeps no stream; written through VTL_LOG, its operands are not even
// evaluated.
class Log {
public:
    explicit Log(int level, const char* tag = "", bool prefixed = true);
    // VTL_LOG's test, with the constructor's arguments.
    static bool wouldWrite(int level, const char* = "", bool = true) { return logEnabled(level); }
    ~Log();
    Log(const Log&) = delete;
    Log& operator=(const Log&) = delete;

    bool enabled() const { return stream_.has_value(); }

    template <class T>
    Log& operator<<(const T& value) {
        if (stream_) *stream_ << value;
        return *this;
    }
    Log& operator<<(const std::wstring& value);
    Log& operator<<(const wchar_t* value);

private:
    int level_;
    std::string tag_;
    bool prefixed_;
    std::optional<std::ostringstream> stream_;  // only while the record is on
};

// Turns a finished record into void, so that both arms of VTL_LOG's
// condition have one type.
struct LogVoidify {
    void operator&(const Log&) const {}
};

// The record prefix without the text, as the host writes it now.
std::string logPrefix(int level);

// Keeps a text from the outside on one line and as it reads: control
// characters become escapes ("\n", "\r", "\t", "\xHH"), and so do the
// invisible marks (escapeInvisibleMarks).
std::string escapeForLog(const std::string& text);
// The marks that turn the text around it, break its line or hide in it
// (bidirectional controls, C1 controls, the line and paragraph separators,
// U+FEFF) written as "\uXXXX"; every other byte stays. Every record is
// written through it.
std::string escapeInvisibleMarks(const std::string& text);
// escapeForLog between two `quote` characters, with the quote and "\"
// escaped too: the quoted text ends where its closing quote does.
std::string quoteForLog(const std::string& text, char quote);

// Test helper: every record written while it lives, one string per record.
// Raises g_level to `level` meanwhile and restores both at the end.
class LogCapture {
public:
    // ThisThread: only the records of the thread that made the capture (the
    // others go on to the sink before it); AllThreads: every record.
    enum Threads { ThisThread, AllThreads };
    explicit LogCapture(int level = kLogInfo, Threads threads = ThisThread);
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::string text() const;  // every record, each followed by '\n'
    std::vector<std::string> records() const;
    bool contains(const std::string& piece) const;
    size_t count(const std::string& piece) const;  // the records holding it
    void clear();

private:
    class Sink;
    std::shared_ptr<Sink> sink_;
    std::shared_ptr<LogSink> previous_;
    int savedLevel_;
};

}  // namespace vtl

// A record built only when its level is on: VTL_LOG(kLogInfo) << dump() calls no
// dump() while level 7 is off. Takes Log's constructor arguments; `&` binds
// after every `<<` of the record.
#define VTL_LOG(...) \
    !::vtl::Log::wouldWrite(__VA_ARGS__) ? (void)0 : ::vtl::LogVoidify() & ::vtl::Log(__VA_ARGS__)
