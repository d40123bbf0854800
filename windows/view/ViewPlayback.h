#pragma once
#include <cstdint>
#include <memory>

class Script;
class SoundContext;
class TableClientView;

// What plays at a view's table: the opening script that runs, one at a
// time, and the sound context that every update of the view feeds. Both
// are owned here.
class ViewPlayback {
public:
    // The sound context reads the sound resources: make this once they are
    // loaded.
    explicit ViewPlayback(TableClientView& view);
    ~ViewPlayback();

    Script* getScript() const { return script_.get(); }
    // The running script goes first; the new one (none: no script) then
    // starts.
    void setScript(std::unique_ptr<Script> script);
    void endScript();

    SoundContext* getSoundContext() const { return soundContext_.get(); }
    bool isSoundEnabled() const { return soundEnabled_ != 0; }
    void feedSoundContext(uint32_t flags);

    // The view's end, each with its log lines and only when there is one.
    void deleteSoundContext();
    void deleteScript();

private:
    std::unique_ptr<SoundContext> soundContext_;
    uint8_t soundEnabled_ = 1;
    std::unique_ptr<Script> script_;
};
