#pragma once

class tlbView;

// Puts every builder of the table into its slot (TableBuilders.cpp, the one
// list of them); the table window calls it for each new view.
void installTableBuilders(tlbView& view);
