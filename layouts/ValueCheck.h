#pragma once
#include <string>

class wxXmlNode;

// The toolkit's layout loader hands a layout's numbers to the windows and
// sizers as they are written, and they add and multiply them in ints: a
// panel standing at 2^31-1 has GTK draw an area of negative height, a cell
// row of 2^31 has the sizer allocate for every row before it, an id range of
// 2^31 ids is made one id at a time. So every number the toolkit reads from
// a layout must be one a screen can hold.
//
// Empty when each is; else the first that is not, named with its element,
// its text and its line. Read as the toolkit reads them: numbers apart at
// "," and ":", each after spaces and a sign, what follows its digits not
// read; a text ending in "d" is in dialog units. A text without a number is
// left to the toolkit, which says so in the log and takes its default.
//   positions: pos, sashpos, wrap, width (a list column's), widths (a
//     status bar's)                                    -32767 to 32767
//   sizes, borders and gaps: size, minsize, maxsize, border, borders, vgap,
//     hgap, margins, bitmapsize, empty_cellsize, buttonsize, scrollrate,
//     packing, separation, shadow, bezel, bitmap-minwidth, virtualwidth,
//     floating_size, min_size, max_size, best_size, a bitmap's default_size
//                                                      -1 (the default) or 0 to 32767
//   counts: option, proportion, ratio, cellpos, cellspan, rows, cols,
//     growablerows, growablecols (indexes and weights), fields, dimension,
//     an ids-range's size and start, the index N of a name "NAME[N]"
//                                                      0 to 32767
//   in dialog units, each of these with 8191 for 32767 (a dialog unit is a
//     quarter of a character's mean width, an eighth of its height: a few
//     pixels)
// A font's numbers are its own (layouts/FontCheck.h).
// Styles are names only to the toolkit (a number there is an unknown flag
// it logs), so they are not looked at here.
std::string layoutValueBeyondScreen(const wxXmlNode& root);

// The largest coordinate an X window takes (16 bits, signed): far beyond any
// screen, and sums of a few stay well inside an int.
constexpr long kMaxLayoutPixels = 32767;
constexpr long kMaxLayoutDialogUnits = kMaxLayoutPixels / 4;
