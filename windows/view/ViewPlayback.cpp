/*
 * Owns the running script and the sound context, and passes update flags on until the context is
 * deleted.
 */
#include "windows/view/ViewPlayback.h"

#include "model/ClientAction.h"
#include "table/script/Script.h"
#include "table/sound/SoundContext.h"
#include "vtl/Log.h"

ViewPlayback::ViewPlayback(TableClientView& view)
    : soundContext_(std::make_unique<SoundContext>(&view)) {}

// Defaulted here because unique_ptr needs the complete Script and SoundContext types to delete
// them.
ViewPlayback::~ViewPlayback() = default;

void ViewPlayback::setScript(std::unique_ptr<Script> script) {
    // Emptied first so that getScript() gives null while the old script is destroyed; the move
    // alone would store the new one before deleting the old.
    script_.reset();
    script_ = std::move(script);
    if (script_) script_->start();
}

void ViewPlayback::endScript() { script_.reset(); }

void ViewPlayback::feedSoundContext(uint32_t flags) {
    if (soundContext_) soundContext_->update(flags);
}

void ViewPlayback::deleteSoundContext() {
    if (!soundContext_) return;
    VTL_LOG(vtl::kLogInfo) << "Delete SoundContext " << objectIdentifier(soundContext_.get());
    soundContext_.reset();
    VTL_LOG(vtl::kLogInfo) << "Delete SoundContext OK.";
}

void ViewPlayback::deleteScript() {
    if (!script_) return;
    VTL_LOG(vtl::kLogInfo) << "Delete Script " << objectIdentifier(script_.get());
    script_.reset();
    VTL_LOG(vtl::kLogInfo) << "Delete Script OK.";
}
