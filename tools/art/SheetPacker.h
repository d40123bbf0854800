#pragma once
#include <string>
#include <vector>

#include "Catalogue.h"

// Places every picture's block on its sheet, in shelves of falling height,
// with a gap between blocks. Returns false (and says which picture) when a
// sheet is too small.
bool packSheets(std::vector<Picture>& pictures, std::string& error);
