// The fixed-capacity polygon of the vector-shape code, the style it is drawn
// in, and the fixed gamma table.
//
// A CPolygon holds its vertices inline and drawing converts them into a fixed
// array of integer points, so building and drawing one never touches the heap.
#pragma once

#include "imaging/Geometry.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CPsOp;

constexpr unsigned kMaxPolygonVertices = 400;

// How a polygon is drawn: outline colour and width, fill colour and whether
// to fill.
struct CPolyDrawStyle {
    COLORREF m_colLine = RGB(255, 255, 255);
    COLORREF m_colFill = RGB(0, 0, 0);
    BYTE m_bFill = 1;
    double m_LineWidth = 1.0;

    CPolyDrawStyle() = default;
    CPolyDrawStyle(COLORREF line, COLORREF fill, double width, bool fillIt)
        : m_colLine(line), m_colFill(fill), m_bFill(fillIt ? 1 : 0), m_LineWidth(width)
    {
    }
};

class CPolygon {
public:
    CPolygon() = default;

    // Drops the vertex, after a warning box, when 400 are held.
    void AddVertex(const CVec& v);
    void AddVertexXYZ(double x, double y, double z);
    unsigned GetNumVertices() const { return m_NumVertices; }
    // Slot i of the array (the bound is the array, not the count); vertex 0
    // after a warning box for i >= 400.
    CVec GetVertex(unsigned i) const;
    const CVec* GetVertices() const { return m_Vertices; }

    bool IsClosed() const { return m_bClosed != 0; }
    void SetClosed(bool closed) { m_bClosed = closed ? 1 : 0; }
    const char* GetLayer() const { return m_szLayer; }

    // Crossing parity over the vertices (the closing edge included).
    bool IsPointInside(const CVec& p) const;
    bool IsPointInsideXY(double x, double y) const;
    // A vertex of either inside the other, or two edges that intersect.
    bool Overlaps(const CPolygon& other) const;
    // Two non-adjacent edges intersect; the closing edge takes no part.
    bool IsSelfIntersecting() const;

    // Adds d to every vertex (all four components).
    void Offset(const CVec& d);
    // Smallest / largest value of component 0, 1 or 2; 1e20 / -1e20 when empty.
    double GetMin(int component) const;
    double GetMax(int component) const;
    CVec GetSize() const;
    // The centre of the extents.
    CVec GetCenter() const;
    // Moves every vertex the distance d toward the centre (outward for a
    // negative d); a vertex at the centre stays where it is.
    void Shrink(double d);
    void RotateAboutCenter(double radians);

private:
    int m_bClosed = 1;
    unsigned m_NumVertices = 0;
    CVec m_Vertices[kMaxPolygonVertices];
    char m_szLayer[32] = "0";
};

// Draws the polygon through m on the device context and mirrors it into the
// writer (which writes nothing while it has no open file).
void DrawPolygon(CDC* dc, CPsOp* ps, const CPolygon& poly, const CPolyDrawStyle& style, const CMatrix& m);
// The vertices mapped by the matrix and truncated to pixels, as DrawPolygon
// draws them; points holds kMaxPolygonVertices. Returns their count.
unsigned MapPolygonPoints(const CPolygon& poly, const CMatrix& m, POINT* points);
// Scale, then turn about z by angle (radians), then move to position.
void DrawPolygonTransformed(CDC* dc, CPsOp* ps, const CPolygon& poly, const CPolyDrawStyle& style,
                            const CVec& scale, double angle, const CVec& position);

// A gamma corrector. The correction is one fixed table, whatever m_Gamma
// holds.
class CGamma {
public:
    double m_Gamma = 2.2;

    // Each channel through the table; the fourth byte becomes 0.
    void CorrectColor(COLORREF* c) const;
};

// The table entry of the value's low byte.
BYTE GammaCorrect(unsigned value);
