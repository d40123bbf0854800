#pragma once
#include <string>
#include <vector>

namespace vtl {

// Narrow text is UTF-8 on this platform.
std::wstring toUnicode(const std::string& text);
std::string toAnsi(const std::wstring& text);

// File names are bytes, in whatever encoding they were made, and the module
// holds them as wide text without loss: the bytes read as UTF-8, each byte
// that is not part of a valid UTF-8 sequence held as the private-use
// character U+100000 + the byte (the toolkit's own mapping on GTK,
// wxMBConvUTF8::MAP_INVALID_UTF8_TO_PUA). A sequence that would read as one
// of those characters is held byte by byte too, so that every name comes
// back as it was. Texts that are no file names keep toUnicode and toAnsi.
std::wstring widePath(const std::string& bytes);
std::string bytePath(const std::wstring& path);

// Splits at the separator; empty pieces are dropped.
std::vector<std::string> parseString(const std::string& text, char separator);
std::vector<std::wstring> parseString(const std::wstring& text, wchar_t separator);

// Every occurrence of `from` replaced by `to`, left to right.
std::wstring replaceSubString(const std::wstring& text, const std::wstring& from,
                              const std::wstring& to);
std::string replaceSubString(const std::string& text, const std::string& from,
                             const std::string& to);

// dir + "/" + name (no doubled separator).
std::string composeFullFileName(const std::string& dir, const std::string& name);
std::wstring composeFullFileName(const std::wstring& dir, const std::wstring& name);
bool fileExists(const std::string& path);
bool fileExists(const std::wstring& path);  // the path as widePath holds it

// Escapes '&', '<', '>', '"' and '\'' for XML text and attributes.
std::wstring xmlEscape(const std::wstring& text);

// Line breaks and other control characters: C0, DEL, C1 and the Unicode
// line and paragraph separators.
bool isControlCharacter(wchar_t c);
// A text from outside (a name, a table's name, a chat line) made one entry
// of a list or one line of a window: every control character becomes a
// blank, nothing is dropped.
std::wstring oneEntry(const std::wstring& text);
// The entries joined by separator into one text that splits back into
// exactly these entries: each is made one entry, and the separator inside
// an entry becomes a blank too.
std::wstring joinEntries(const std::vector<std::wstring>& entries, const std::wstring& separator);

}  // namespace vtl
