#pragma once
#include <cstdint>
#include <memory>
#include <string>

#include "vtl/FlashContainer.h"

class wxWindow;
class wxRect;

// The style of a movie's player window: a visible child.
constexpr uint32_t kPlayerChildVisible = 0x50000000;

// A movie in a player window of its own, as a window of the module keeps it.
struct MovieWindow {
    std::unique_ptr<vtl::IFlashContainer> container;
    wxWindow* playerWindow = nullptr;  // the container's, inside the parent
};

// The movie's address in the module's folder: the movie's path, "?ui=" and
// the skin's path (an empty path where a file is missing). False when the
// host has no resources for the module.
bool movieAddress(const std::wstring& movieFile, const std::wstring& skinFile, std::wstring& address);

// Makes the container with its player window over the rectangle of the
// parent, loads the movie from the address and installs the handler.
void openMovie(MovieWindow& movie, wxWindow* parent, const wxRect& area, const std::wstring& address,
               void* context, vtl::FlashCallHandler handler);
