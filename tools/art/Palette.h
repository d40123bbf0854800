/*
 * Gives the painters one shared set of colours, grouped into tiles, face suits and panels. Each
 * call builds a fresh Colour from 0xRRGGBB, opaque unless an alpha is passed.
 */
#pragma once
#include "Canvas.h"

// The colours of the table art.
namespace palette {

inline Colour ivory() { return Colour::rgb(0xF6F1DE); }
inline Colour ivoryShade() { return Colour::rgb(0xD9CFAE); }
inline Colour tileBack() { return Colour::rgb(0x1F7A55); }
inline Colour tileBackDark() { return Colour::rgb(0x115238); }
inline Colour reservedBack() { return Colour::rgb(0x8A3B2E); }
// Slightly transparent, so an outline takes on some of the colour beneath it.
inline Colour outline() { return Colour::rgb(0x3B3426, 0.85f); }
inline Colour ink() { return Colour::rgb(0x1E2233); }

inline Colour dots() { return Colour::rgb(0x1D4BA6); }
inline Colour bamboo() { return Colour::rgb(0x17703A); }
inline Colour characters() { return Colour::rgb(0xB3211B); }
inline Colour seasons() { return Colour::rgb(0x2E7D32); }
inline Colour flowers() { return Colour::rgb(0xA3195B); }

inline Colour gold() { return Colour::rgb(0xFFD34D); }
// At 0.88 opacity 12 percent of the background still shows through.
inline Colour panel() { return Colour::rgb(0x10243D, 0.88f); }
inline Colour panelBorder() { return Colour::rgb(0xC9A24A); }
inline Colour felt() { return Colour::rgb(0x0C3325); }

}  // namespace palette
