// Leaf and petal outlines that effects scale, turn and fill.
#pragma once

#include <memory>

class CPolygon;

// A closed unit outline along x from -0.5 to 0.5, every x shifted by the
// offset: shape 1 a leaf of ten points, shape 2 a petal of sixteen points
// (a table and its mirror image), any other a lens of two sine arcs (ten).
std::unique_ptr<CPolygon> MakeLeafPolygon(int shape, double offset);
