/*
 * Hands a document path to the installed opener or, while none is set, starts xdg-open on it.
 */
#include "console/DocumentOpener.h"

#include <wx/utils.h>

#include "vtl/Log.h"

namespace {

DocumentOpener& installed() {
    static DocumentOpener opener;
    return opener;
}

void launchDesktopOpener(const std::string& path) {
    const char* const argv[] = {"xdg-open", path.c_str(), nullptr};
    // An asynchronous wxExecute returns the process id, so 0 or less means nothing was started.
    if (wxExecute(argv, wxEXEC_ASYNC) <= 0) VTL_LOG(vtl::kLogError) << "Cannot open " << vtl::escapeForLog(path);
}

}  // namespace

void setDocumentOpener(DocumentOpener opener) { installed() = std::move(opener); }

void openDocument(const std::string& path) {
    if (installed())
        installed()(path);
    else
        launchDesktopOpener(path);
}

extern "C" void mahjong_set_document_opener(void (*opener)(const char* path, void* context), void* context) {
    if (!opener) return setDocumentOpener(nullptr);
    // The context is held as a bare pointer, so it must outlive the installed opener.
    setDocumentOpener([opener, context](const std::string& path) { opener(path.c_str(), context); });
}
