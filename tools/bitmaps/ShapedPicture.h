#pragma once
#include "Canvas.h"

// The picture of a shaped window: the face's pixels inside the rounded
// rectangle of the whole picture, magenta outside. Edges are hard: a pixel
// is the window's or the shape's cut, never a blend that would leave a pink
// fringe.
void paintShapedPicture(Canvas& picture, const Canvas& face, double radius);
