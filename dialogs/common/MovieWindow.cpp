/*
 * Builds a movie's address from two resource paths, then opens the movie in a player window that
 * its container creates.
 */
#include "dialogs/common/MovieWindow.h"

#include <wx/gdicmn.h>

#include "session/core/ModuleText.h"
#include "vtl/Host.h"
#include "vtl/ResourceManager.h"

bool movieAddress(const std::wstring& movieFile, const std::wstring& skinFile, std::wstring& address) {
    SafePtr<vtl::ModuleResource> resources = mahjongResources();
    if (!resources) return false;
    // Paths keep their "/" on this platform.
    address = resources->getFilePath(movieFile) + L"?ui=" + resources->getFilePath(skinFile);
    return true;
}

void openMovie(MovieWindow& movie, wxWindow* parent, const wxRect& area, const std::wstring& address,
               void* context, vtl::FlashCallHandler handler) {
    movie.container.reset(vtl::CreateContainer());
    // A wxRect's right and bottom are the last pixels inside it, so 1 is added to get x + width
    // and y + height: x 10 and width 100 give 109, passed as 110.
    const vtl::PlayerRect rect{area.GetLeft(), area.GetTop(), area.GetRight() + 1, area.GetBottom() + 1};
    movie.playerWindow = movie.container->CreatePlayerWindow(parent, &rect, kPlayerChildVisible, 0);
    movie.container->LoadMovie(address);
    movie.container->SetCallHandler(context, handler);
}
