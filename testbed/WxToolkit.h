#pragma once

// The toolkit as the tests and benchmarks start it: once per process, its log
// routed to the module's log (never to a dialog).

// With a display (the GUI tests run under Xvfb): false when there is none.
bool startGuiToolkit(const char* programName);
void stopGuiToolkit();

// Without a display: images, events and timers only.
bool startHeadlessToolkit();
void stopHeadlessToolkit();

// The scene's render system and image handlers, started after the toolkit;
// their caches are cleared before the toolkit goes.
void startSceneServices();
void stopSceneServices();
