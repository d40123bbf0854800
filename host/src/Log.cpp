/*
 * Builds log records and hands them to a replaceable sink, which is stderr until another is
 * installed. A Log object gathers text through << and writes it as one record when it is
 * destroyed, with invisible marks escaped and continued lines indented. The escape functions are
 * for outside text put into a record. LogCapture swaps in its own sink and level and restores the
 * earlier ones at its end, so nested captures must end in reverse order.
 */
#include "vtl/Log.h"

#include <atomic>
#include <cstdio>
#include <ctime>
#include <mutex>
#include <thread>

#include "vtl/Clock.h"
#include "vtl/Text.h"

namespace vtl {

std::atomic<int> g_level{kLogInfo};

namespace {

class StderrSink : public LogSink {
public:
    void write(int, const std::string&, const std::string& line) override {
        std::fprintf(stderr, "%s\n", line.c_str());
    }
};

std::mutex g_sinkMutex;
// The sink is created on first use, so logging works even while other globals are being
// initialised. Callers hold g_sinkMutex while they use the reference.
std::shared_ptr<LogSink>& currentSink() {
    static std::shared_ptr<LogSink> sink = std::make_shared<StderrSink>();
    return sink;
}

// Threads are numbered in the order they first log.
unsigned long threadNumber() {
    static std::atomic<unsigned long> next{1};
    thread_local unsigned long number = next.fetch_add(1);
    return number;
}

// A line break inside a record goes on with a tab, so the following text can
// never pass for a record of its own.
std::string continueLines(const std::string& text) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (c == '\r') continue;
        out += c;
        // A final newline gets no tab and is dropped below: "a\r\nb\n" becomes "a\n\tb".
        if (c == '\n' && i + 1 < text.size()) out += '\t';
    }
    if (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

}  // namespace

void setLogSink(std::shared_ptr<LogSink> sink) {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    // Null brings stderr back. The old sink may be destroyed here with the mutex held, so a sink's
    // destructor must not log.
    currentSink() = sink ? std::move(sink) : std::make_shared<StderrSink>();
}

// The caller gets shared ownership, so a sink replaced by another thread stays alive until a write
// under way has finished.
std::shared_ptr<LogSink> logSink() {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    return currentSink();
}

// Level 3 from the second thread to log gives, for example, "3 2-14:05:09.007- ", in local time.
std::string logPrefix(int level) {
    int64_t ms = clock().wallMilliseconds();
    std::time_t seconds = static_cast<std::time_t>(ms / 1000);
    std::tm local{};
    localtime_r(&seconds, &local);
    char when[32];
    std::strftime(when, sizeof when, "%H:%M:%S", &local);
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "%d %lu-%s.%03d- ", level, threadNumber(), when,
                  static_cast<int>(ms % 1000));
    return buffer;
}

namespace {

// The UTF-8 form of an invisible mark at `at`, or 0: the C1 controls
// U+0080-U+009F, U+061C, U+200E-U+200F, U+2028-U+202E, U+2066-U+2069 and
// U+FEFF.
char32_t invisibleMarkAt(const std::string& text, size_t at, size_t& length) {
    auto byte = [&](size_t i) { return static_cast<unsigned char>(text[at + i]); };
    const size_t left = text.size() - at;
    if (left >= 2 && byte(0) == 0xC2 && byte(1) >= 0x80 && byte(1) <= 0x9F) {
        length = 2;
        // For C2 80 to C2 9F the second byte equals the code point.
        return byte(1);
    }
    if (left >= 2 && byte(0) == 0xD8 && byte(1) == 0x9C) {
        length = 2;
        return 0x061C;
    }
    if (left < 3) return 0;
    // E2 80 8E gives 0x2000 + 0 + 0x0E = U+200E. The value counts only once the next line has
    // confirmed the lead byte and both continuation bytes.
    const char32_t value = ((byte(0) & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    if ((byte(0) & 0xF0) != 0xE0 || (byte(1) & 0xC0) != 0x80 || (byte(2) & 0xC0) != 0x80) return 0;
    const bool mark = value == 0x200E || value == 0x200F || (value >= 0x2028 && value <= 0x202E) ||
                      (value >= 0x2066 && value <= 0x2069) || value == 0xFEFF;
    // The length is set even when the result is 0, so callers may use it only with a mark.
    length = 3;
    return mark ? value : 0;
}

// Every invisible mark as "\uXXXX"; `escape` handles each other byte.
template <class Escape>
std::string escapeEach(const std::string& text, Escape escape) {
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        size_t length = 0;
        if (const char32_t mark = invisibleMarkAt(text, i, length)) {
            char code[16];
            std::snprintf(code, sizeof code, "\\u%04X", static_cast<unsigned>(mark));
            out += code;
            i += length;
            continue;
        }
        escape(out, static_cast<unsigned char>(text[i]));
        ++i;
    }
    return out;
}

void escapeControl(std::string& out, unsigned char c) {
    switch (c) {
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default:
            // Bytes from 0x80 up pass unchanged, which keeps other UTF-8 characters whole.
            if (c < 0x20 || c == 0x7f) {
                char hex[8];
                std::snprintf(hex, sizeof hex, "\\x%02X", c);
                out += hex;
            } else {
                out += static_cast<char>(c);
            }
    }
}

}  // namespace

std::string escapeInvisibleMarks(const std::string& text) {
    return escapeEach(text, [](std::string& out, unsigned char c) { out += static_cast<char>(c); });
}

std::string escapeForLog(const std::string& text) { return escapeEach(text, escapeControl); }

std::string quoteForLog(const std::string& text, char quote) {
    std::string out(1, quote);
    out += escapeEach(text, [quote](std::string& escaped, unsigned char c) {
        // Doubling the backslash keeps a typed \n apart from an escaped line break, and an inner
        // quote cannot end the text: a"b becomes "a\"b".
        if (c == '\\' || c == static_cast<unsigned char>(quote)) escaped += '\\';
        escapeControl(escaped, c);
    });
    return out + quote;
}

Log::Log(int level, const char* tag, bool prefixed) : level_(level), prefixed_(prefixed) {
    // Below the level no stream is created, and its absence is what the destructor and the
    // wide-string operators test to do nothing.
    if (!logEnabled(level)) return;
    tag_ = tag ? tag : "";
    stream_.emplace();
}

Log::~Log() {
    if (!stream_) return;
    std::string line = prefixed_ ? logPrefix(level_) : std::string();
    // Line breaks survive the escaping of marks, so continueLines still finds them and can indent
    // what follows.
    line += continueLines(escapeInvisibleMarks(stream_->str()));
    logSink()->write(level_, tag_, line);
}

Log& Log::operator<<(const std::wstring& value) {
    if (stream_) *stream_ << toAnsi(value);
    return *this;
}

Log& Log::operator<<(const wchar_t* value) {
    return *this << std::wstring(value ? value : L"");
}

class LogCapture::Sink : public LogSink {
public:
    Sink(LogCapture::Threads threads, std::shared_ptr<LogSink> previous)
        : owner(std::this_thread::get_id()), threads(threads), previous(std::move(previous)) {}
    void write(int level, const std::string& tag, const std::string& line) override {
        // Another thread's record (a loader thread started at load) is not the
        // capturing test's: it goes where it went before.
        if (threads == LogCapture::ThisThread && std::this_thread::get_id() != owner) {
            if (previous) previous->write(level, tag, line);
            return;
        }
        // The writer may be on another thread than the one reading the records, so both take this
        // mutex.
        std::lock_guard<std::mutex> lock(mutex);
        records.push_back(line);
    }
    std::thread::id owner;
    LogCapture::Threads threads;
    std::shared_ptr<LogSink> previous;
    std::mutex mutex;
    std::vector<std::string> records;
};

LogCapture::LogCapture(int level, Threads threads)
    : sink_(std::make_shared<Sink>(threads, logSink())), previous_(logSink()), savedLevel_(g_level) {
    g_level = level;
    setLogSink(sink_);
}

LogCapture::~LogCapture() {
    setLogSink(previous_);
    g_level = savedLevel_;
}

std::vector<std::string> LogCapture::records() const {
    std::lock_guard<std::mutex> lock(sink_->mutex);
    return sink_->records;
}

std::string LogCapture::text() const {
    std::string all;
    for (const auto& r : records()) all += r + "\n";
    return all;
}

// The records are searched as one joined text, so a piece holding a newline can match across two
// of them.
bool LogCapture::contains(const std::string& piece) const {
    return text().find(piece) != std::string::npos;
}

// Counts the records that hold the piece, not its occurrences: one record with it twice adds 1.
size_t LogCapture::count(const std::string& piece) const {
    size_t found = 0;
    for (const std::string& record : records()) found += record.find(piece) != std::string::npos;
    return found;
}

void LogCapture::clear() {
    std::lock_guard<std::mutex> lock(sink_->mutex);
    sink_->records.clear();
}

}  // namespace vtl
