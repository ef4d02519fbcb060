// Kaleidoscope: a wedge of the picture with its apex at the centre, joined
// to its mirror image into a kite, is turned about the centre N times so the
// kites fill a regular 2N-gon. Outside the polygon lines carry its edge
// colours out to the border, or the picture shows reflected in a circle.
// Everything is built at the input's size and stretched onto the filter
// canvas.
#pragma once

#include "engine/Filter.h"
#include "imaging/Geometry.h"

class CDADC;

// m_eKaleidoFlip: whether one half of each kite mirrors the other.
enum eKaleidoFlip { KALEIDO_MISSING_MIRROR = 0, KALEIDO_NORMAL = 1 };
// m_eKaleidoBord: what fills the picture outside the polygon.
enum eKaleidoBord { KALEIDO_RADIATING = 0, KALEIDO_CYLINDRICAL = 1 };

class CKaleido : public CFilterImpl<CKaleido> {
public:
    static constexpr int kType = 57;
    static constexpr const char* kName = "Kaleidoscope";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 5;
    static constexpr bool kPixelEffect = true;  // built at the input size, then stretched

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The kite A, B, C, D in a frame whose y axis points upwards (point
    // (x, y) is pixel (x, h - y)), for a picture of the size.
    struct Kite {
        CVec p[4];
        double minX, maxX, minY, maxY;
        int width, height;  // of its bounding box, truncated
    };
    Kite GetKite(const SIZE& size, int pairs) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumPairs = 6;        // kites; the polygon has twice as many corners
    double m_DegsAngle = 0.0;   // direction of the wedge's axis
    double m_RadiusPcent = 50.0;  // percent of the input's diagonal
    int m_eKaleidoFlip = KALEIDO_NORMAL;
    int m_eKaleidoBord = KALEIDO_RADIATING;

    static constexpr SettingDecl<CKaleido> kSettings[] = {
        setting::Real("m_DegsAngle", &CKaleido::m_DegsAngle, 0.0, 359.9, "Angle"),
        setting::Real("m_RadiusPcent", &CKaleido::m_RadiusPcent, 10.0, 80.0, "Radius"),
        setting::Int("m_iNumPairs", &CKaleido::m_iNumPairs, 2, 10, "Number of sides"),
        setting::Int("m_eKaleidoFlip", &CKaleido::m_eKaleidoFlip, KALEIDO_MISSING_MIRROR, KALEIDO_NORMAL),
        setting::Int("m_eKaleidoBord", &CKaleido::m_eKaleidoBord, KALEIDO_RADIATING, KALEIDO_CYLINDRICAL),
    };

private:
    // Mirrors the half of the kite below its edge A-C onto the other half,
    // in place on the kite canvas; false when a turned copy cannot be made.
    static bool MirrorWedge(CDADC* kite, const POINT* points);
};
