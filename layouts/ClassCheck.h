#pragma once
#include <string>

class wxXmlNode;

// The toolkit builds each object of a layout by the class it names, and some
// of its classes turn plain values into harm: a slider ticking every value of
// its range takes time quadratic in it, spin controls given a reversed range
// or 2e9 digits fail inside GTK. A subclass is made by name from any class the
// toolkit knows, then taken for the object's class unchecked: a picture taken
// for a panel crashes. The module's windows are built from a few classes only
// (layouts/ClassCheck.cpp names them), so a class it never builds can only come
// from a changed file.
//
// Empty when every object names one of those classes and, when it names a
// subclass, one of the module's windows of that class; else the first that
// does not, with its line. An object naming no class builds nothing (the
// toolkit has no handler for it). A reference (object_ref) is refused: the
// module's layouts hold none, and the toolkit builds one by recursion into the
// object it names, which can be itself, under a class or subclass of its own.
std::string layoutClassNotBuilt(const wxXmlNode& root);
