/*
 * Passes the module a callback whose context pointer brings the reporter back to it.
 */
#include "DocumentOpener.h"

#include <string>

namespace devhost {

const char* const kDocumentOpenerEntry = "mahjong_set_document_opener";

void tellDocumentRequest(const char* path, void* reporter) {
    if (!reporter) return;
    static_cast<const Reporter*>(reporter)->line("open document " + std::string(path ? path : ""));
}

void installDocumentOpener(void* entry, const Reporter& reporter) {
    if (!entry) return;
    // The const is cast off only to fit void*; the callback puts it back.
    reinterpret_cast<DocumentOpenerEntry>(entry)(&tellDocumentRequest, const_cast<Reporter*>(&reporter));
}

}  // namespace devhost
