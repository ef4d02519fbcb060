// Shapes that one effect each draws many times: a jittered leaf with midrib
// and veins, a shaded pearl with highlights, and a line spiral. An effect
// makes one, gives it its data, draws it, and reuses or drops it.
#pragma once

#include <memory>

#include "imaging/Geometry.h"
#include "imaging/Polygon.h"
#include "platform/gdi/GdiObjects.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CPsOp;

// A leaf in unit coordinates along x from -0.5 to 0.5: an upper and a lower
// half outline and an open midrib, and five colours (upper fill, lower
// fill, upper outline, lower outline, midrib and veins).
class CLeafShape {
public:
    static constexpr int kNumShapes = 2;
    static constexpr int kShapePoints = 9;
    static constexpr int kNumPalettes = 5;
    static constexpr int kNumColors = 5;
    static const double kOutlines[kNumShapes][kShapePoints][2];
    static const COLORREF kPalettes[kNumPalettes][kNumColors];

    // Shape 0 or 1 (another counts as 0). Every point but the two ends is
    // moved by four draws RandomReal(-jitter, jitter): x and y of the upper
    // point, then of the lower point (28 draws, even at jitter 0). The
    // colours start as palette 0.
    CLeafShape(double jitter, int shape);

    // Colour i = RandomColorVariation(MixColors(mix, palette a [i],
    // palette b [i]), variation), in order. A mix outside 0..1 counts as
    // 0.5, a variation outside 0..1 as 0.05, and a palette outside 0..4
    // makes the pair 0 and 1.
    void SetColors(double mix, int paletteA, int paletteB, double variation);

    // Scaled, turned (radians) and moved by one transform, drawn on the DC
    // and mirrored into the writer (either may be null): the upper half
    // closed by the midrib's inner points, the lower half, the midrib, then
    // the veins from each inner midrib point to the upper and to the lower
    // outline, each on a RandomBool (14 draws). Outlines are w wide, the
    // midrib 1.5 w, veins 0.5 w.
    void Draw(CDC* dc, CPsOp* ps, const CVec* scale, double angle, const CVec* position, int w);

    COLORREF m_Colors[kNumColors];
    CPolygon m_Upper;
    CPolygon m_Lower;
    CPolygon m_Midrib;
};

// A pearl: a shadow, a body, an inner body and up to four highlights, the
// colours mixed between a first and a second colour triple by its shine.
class CPearl {
public:
    static constexpr int kNumTriples = 3;
    static constexpr int kMaxHighlights = 4;
    static const COLORREF kColorTriples[kNumTriples][3];

    CPearl();

    // Radii from percent p of the image diagonal (the inner 0.9 p), the two
    // colour triples (an index outside 0..2 gives triple 0) and count
    // highlights (0..4) spread around the centre.
    void SetSize(double p, const SIZE* size, int firstTriple, int secondTriple, int count);

    // Discs about the centre: the shadow (offset by 2, half the base
    // colour), the body, the inner body, the highlights. Shine 1 shows the
    // first triple, 0 the second. The DC's pen and brush are put back.
    void Draw(CDC* dc, double shine, COLORREF base) const;

    int m_iRadius = 10;
    int m_iInnerRadius = 9;
    int m_x = 0;  // centre, set by the caller before each draw
    int m_y = 0;
    COLORREF m_First[3];
    COLORREF m_Second[3];
    int m_iNumHighlights = 0;
    POINT m_HighlightOffset[kMaxHighlights];
    int m_HighlightRadius[kMaxHighlights] = {1, 1, 1, 1};
};

// A spiral of straight segments whose radius grows linearly from the
// centre to half the diameter over segments x 0.2 radians.
class CSpiral {
public:
    static constexpr unsigned kMinSegments = 5;
    static constexpr unsigned kMaxSegments = 150;

    CSpiral();
    ~CSpiral();
    CSpiral(const CSpiral&) = delete;
    CSpiral& operator=(const CSpiral&) = delete;

    // A new solid pen of width trunc(scale x widthFactor) in the colour; the
    // diameter (a negative one is logged and the old one kept), the segment
    // count within 5..150 and the start angle within 0..full turn.
    void SetData(const CVec& centre, COLORREF colour, double diameter, double widthFactor, double startAngle,
                 unsigned segments, int scale);

    // The segments with the spiral's pen (the DC's own without one), every
    // point scaled by scale. The angle steps by 0.2 radians; by -0.2 for
    // direction 1, and for direction 2 when a RandomBool (drawn once per
    // spiral) is true.
    void Draw(CDC* dc, int scale);

    CVec m_Center;
    double m_Diameter = 0.0;
    unsigned m_nSegments = 0;
    double m_StartAngle = 0.0;  // radians
    int m_iDirection = 0;       // 0, 1 or 2, set by the effect

private:
    std::unique_ptr<CPen> m_pPen;
};
