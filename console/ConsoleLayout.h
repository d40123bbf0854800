#pragma once

// The console window's layout file "console.xrc", loaded into the toolkit's
// layout resources at most once: a load that failed is not tried again.
class ConsoleLayout {
public:
    // Loads the file from the module's resource folder unless that was
    // tried before. True when the layout is (now) loaded.
    bool ensureLoaded();
    bool wasTried() const { return tried_; }

    // The module's one layout of the console window.
    static ConsoleLayout& module();

private:
    bool tried_ = false;
    bool loaded_ = false;
};
