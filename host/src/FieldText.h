#pragma once
// Reading and writing the text form of record fields (shared by Record and
// Message).
#include <string>

#include "vtl/Record.h"

namespace vtl {
namespace fieldtext {

std::string quoteNarrow(const std::string& text);
std::string quoteWide(const std::wstring& text);

// A cursor over a text form; every read reports failure with a reason.
class Cursor {
public:
    explicit Cursor(const std::string& text) : text_(text) {}
    void skipBlanks();
    bool atEnd() { skipBlanks(); return pos_ >= text_.size(); }
    bool peek(char c) { skipBlanks(); return pos_ < text_.size() && text_[pos_] == c; }
    bool take(char c);
    // A run of characters up to a blank or one of `stops`.
    std::string word(const char* stops);
    bool readInteger(long long& out, bool allowSign);
    bool readUnsigned(unsigned long long& out);
    bool readNarrow(std::string& out);
    bool readWide(std::wstring& out);
    bool readField(Record& into);  // "<index>:<kind>=<value>"
    bool readRecord(Record& into);  // "{fields}", nested at most kMaxDepth deep
    static constexpr int kMaxDepth = 32;
    size_t position() const { return pos_; }
    void rewind(size_t pos) { pos_ = pos; }
    const std::string& error() const { return error_; }
    bool fail(const std::string& why);

private:
    bool readQuoted(std::u32string& out);
    const std::string& text_;
    size_t pos_ = 0;
    int depth_ = 0;  // records open around the cursor
    std::string error_;
};

}  // namespace fieldtext
}  // namespace vtl
