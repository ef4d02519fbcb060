// Grey masks with soft edges, made one row at a time: for each pixel an
// alpha 0..255 (255 lets the source through, 0 keeps the destination, greys
// mix). The final mix's twelve geometries and the Sepia frame blend through
// them.
//
// The soft edge is the one a series of outlines gives: m outlines of the
// shape, from shrunk by half the softness band (inner grey) to grown by half
// of it (outer grey), each a little further out and painted over the one
// before. Here every pixel takes the grey of the outline nearest to it,
// computed from its position, so no drawing canvas and no pen are needed and
// any row can be made on its own:
// - splits (left-right, top-bottom) follow the outlines exactly: line i of n
//   lies at trunc(edge + n * (t - 0.5)), t = i / (n - 1), and covers that
//   row (column) and the next, a later line painting over an earlier one;
// - shapes (rectangle, ellipse, regular polygon, centred, of the given size)
//   measure a pixel's centre by the shape's own gauge, rho = 1 on the
//   shape's border and rho = f on the border of the shape scaled by f; the
//   outline of step t = i / (m - 1) is the shape scaled by
//   1 + softness * (t - 0.5) / 50. A pixel takes the grey of the step
//   nearest to its rho (the steps' borders lie half-way between outlines);
//   inside the first outline the inner grey, outside the last the outer.
// Softness is in percent of the canvas side (splits) or of the shape's size
// (shapes); 0 or less gives a hard edge.
#pragma once

#include <vector>

#include "platform/sys/WinTypes.h"

class CSoftMask {
public:
    // The whole mask one grey.
    static CSoftMask Uniform(SIZE canvas, BYTE grey);
    // Columns left of x = percent * width / 100 in `left`, the rest in
    // `right`; the edge eased (sine) over softness percent of the width.
    static CSoftMask LeftRight(SIZE canvas, int percent, BYTE left, BYTE right, double softness);
    // Rows above y = percent * height / 100 in `top`, the rest in `bottom`.
    static CSoftMask TopBottom(SIZE canvas, int percent, BYTE top, BYTE bottom, double softness);
    // A centred rectangle of the shape's size in `inner` on `outer`; the
    // edge fades linearly.
    static CSoftMask Rectangle(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness);
    // The ellipse inscribed in that rectangle; the edge eased (sine).
    static CSoftMask Ellipse(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness);
    // The regular polygon of `corners` points (corner i at angle
    // i * full turn / corners + startAngle, y downwards) inscribed in a unit
    // circle and stretched over that rectangle; the edge eased (sine).
    static CSoftMask Polygon(SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness, int corners,
                             double startAngle);

    const SIZE& GetSize() const { return m_Size; }
    // Writes the width alphas of row y, 0 (top) .. height - 1.
    void GetRow(int y, BYTE* alpha) const;
    // The first row whose alphas equal row y's: 0 when all rows are alike,
    // the upper of two rows mirrored about a shape's centre, else y. A
    // caller walking rows can reuse a row it has made for every row that
    // names the same one.
    int GetLeadRow(int y) const;

private:
    enum class Kind { Uniform, Columns, Rows, Rectangle, Ellipse, Polygon };

    CSoftMask(Kind kind, SIZE canvas) : m_Kind(kind), m_Size(canvas) {}
    static CSoftMask Split(Kind kind, SIZE canvas, int percent, BYTE first, BYTE second, double softness);
    static CSoftMask Shape(Kind kind, SIZE canvas, SIZE shape, BYTE inner, BYTE outer, double softness);
    // The shape's gauge at a point given in half sizes of the shape's box
    // from its centre.
    double Gauge(double qx, double qy) const;
    // What a pixel's grey is decided by: rho for rectangles and polygons,
    // rho squared for ellipses (no root per pixel).
    double Measure(double rho) const;
    // The grey of a pixel of that measure; step is where the search for its
    // outline starts and is left where it ended (neighbours are close).
    BYTE GreyForMeasure(double measure, int& step) const;
    // Row y of a shape symmetric about its vertical axis: the left half is
    // measured, the right half mirrors it.
    void GetSymmetricRow(double qy, BYTE* alpha) const;

    Kind m_Kind;
    SIZE m_Size;
    BYTE m_Inner = 0;
    BYTE m_Outer = 0;
    // Splits: the grey of every column (Columns) or row (Rows).
    std::vector<BYTE> m_Profile;
    // Shapes: centre and half sizes in pixels.
    double m_dCx = 0.0, m_dCy = 0.0, m_dInvHalfW = 0.0, m_dInvHalfH = 0.0;
    bool m_bEmpty = false;
    // Measures up to m_dInside show the inner grey, above m_dOutside the
    // outer; between them the grey of step k where k is how many of
    // m_Borders the measure exceeds.
    double m_dInside = 1.0;
    double m_dOutside = 1.0;
    std::vector<double> m_Borders;
    std::vector<BYTE> m_Steps;
    // Polygon: unit normals of the edges over the apothem.
    std::vector<double> m_NormalX, m_NormalY;
};

