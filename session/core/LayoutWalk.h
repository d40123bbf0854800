#pragma once
#include <string>

class wxXmlNode;

// The reason a check of a layout gives for the first element it refuses, in
// document order; empty when it refuses none. Without recursion: a layout
// nests as deep as the bounded loader lets it.
std::string firstRefusedElement(const wxXmlNode& root, std::string (*refusal)(const wxXmlNode& element));

// A text of a layout as a refusal tells it: quoted for the log, and kept
// short, since a layout can be a megabyte.
std::string layoutTextShown(const std::string& text);
