#pragma once
// The conversions the toolkit may take file names with (wxConvFileName), each
// set for the time of a test by UseFileNameConversion.
#include <vector>

#include <wx/strconv.h>

struct FileNameConversion {
    const char* what;
    wxMBConv& conversion;
    bool anyBytes;  // it takes every name; else valid UTF-8 alone
};

// GTK's own choice in a UTF-8 locale, its choice in an 8-bit one, and
// strict UTF-8.
inline const std::vector<FileNameConversion>& fileNameConversions() {
    static wxConvBrokenFileNames utf8("UTF-8");
    static wxCSConv latin5("ISO-8859-9");
    static wxMBConvStrictUTF8 strict;
    static const std::vector<FileNameConversion> all = {
        {"GTK's UTF-8", utf8, true}, {"ISO-8859-9", latin5, true}, {"strict UTF-8", strict, false}};
    return all;
}

class UseFileNameConversion {
public:
    explicit UseFileNameConversion(const FileNameConversion& used) : saved_(wxConvFileName) {
        wxConvFileName = &used.conversion;
    }
    ~UseFileNameConversion() { wxConvFileName = saved_; }
    UseFileNameConversion(const UseFileNameConversion&) = delete;
    UseFileNameConversion& operator=(const UseFileNameConversion&) = delete;

private:
    wxMBConv* saved_;
};
