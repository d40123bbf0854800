#pragma once

// The windows' one-time start-up, run by the first graphical view of the
// process: the six window layouts go into the toolkit's global layout
// resource, the table's layout tables are filled, and the view waits for
// the art loader and then for the sound loader.
void runWindowStartup();

// The layout files, in the order they are loaded.
extern const char* const kWindowLayoutFiles[6];
