#pragma once
#include <string>

class wxXmlNode;

// Every value the toolkit's layout loader reads for the classes the module's
// windows are built from, read as it reads it, and the way they nest. A
// value it cannot take either brings an assertion (a list's selection past
// its items, a box that is neither horizontal nor vertical, a style pair its
// control refuses, a length limit on a multi-line text) or an error it logs
// before it makes the window without it (a style or flag it does not know, a
// number, colour, direction or variant it cannot read, a sizer item outside a
// box, an object of no class); a font is held to what reaches the screen
// (layouts/FontCheck.h). Empty when every one is taken; else the
// first that is not, with its class, property, text and line.
std::string layoutPropertyRefused(const wxXmlNode& root);
