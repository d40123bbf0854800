#pragma once
// With windows, what a step leaves to the event loop is done before the
// next step, whatever the machine's speed: the calls posted to the loop, the
// toolkit's pending events (those the module queued, such as the end of an
// opening script) and the repaint of every window that asked for one (the
// table builds what the user sees, and what a click may hit, when it
// paints). The run waits for these to be done, not for a length of time.
namespace devhost {

void settleLoop();

}  // namespace devhost
