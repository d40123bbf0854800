#pragma once
#include <functional>
#include <string>

// Opens a file in the desktop's default application for it, without
// waiting. By default the desktop's opener runs with the path as its one
// argument (no shell in between); whoever must not launch anything (tests,
// the development host) installs a replacement that records the request.
using DocumentOpener = std::function<void(const std::string& path)>;

void setDocumentOpener(DocumentOpener opener);  // empty: the desktop's again
void openDocument(const std::string& path);

// The development host's way to install its opener, found in the module
// library by name; a null opener puts the desktop's back.
extern "C" __attribute__((visibility("default"))) void mahjong_set_document_opener(
    void (*opener)(const char* path, void* context), void* context);
