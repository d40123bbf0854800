#pragma once
#include <string>
#include <vector>

#include "table/art/ResourceDescription.h"

// Reads the art description file into out, in document order. Returns false
// when the document does not load (out unchanged; the shared XML loader has
// logged why), also when it is far deeper or larger than a description is. A root other than "Items" loads but yields nothing;
// an "Item" missing a required attribute, or with a required number that
// does not parse, is skipped.
bool readResourceDescriptions(const std::wstring& path, std::vector<ResourceDescription>& out);
