// Fur: a spotted fur over the picture. A staggered grid of irregular round
// spots is laid out, then thousands of short curved hairs are stroked at
// random points: inside a spot a blend of the two spot colours, elsewhere a
// blend of the two main colours, following the picture's brightness under
// the hair. Every hair is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CPsOp;
struct FurHair;

class CFur : public CFilterImpl<CFur> {
public:
    static constexpr int kType = 44;
    static constexpr const char* kName = "Fur";
    static constexpr bool kVectorOutput = true;

    // The dialog's ranges.
    static constexpr int kMinXTiles = 4;
    static constexpr int kMaxXTiles = 20;
    static constexpr int kMinFurriness = 1000;
    static constexpr int kMaxFurriness = 15000;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_Length = (0.5 + 5.0) / 2.0;        // hair length (its arc's radius), percent of the canvas diagonal
    double m_Thickness = (0.01 + 0.5) / 2.0;    // likewise
    int m_iNumXTiles = (kMinXTiles + kMaxXTiles) / 2;          // spot columns
    int m_iFurriness = (kMinFurriness + kMaxFurriness) / 2;    // hairs
    CBkg m_Bkg;
    COLORREF m_colSpot1 = RGB(46, 41, 45);    // light parts of a spot
    COLORREF m_colSpot2 = RGB(154, 83, 53);   // dark parts of a spot
    COLORREF m_colMain1 = RGB(127, 76, 59);
    COLORREF m_colMain2 = RGB(209, 208, 213);

    static constexpr SettingDecl<CFur> kSettings[] = {
        setting::Record<&CFur::m_Bkg, CFur>(),
        setting::Color("m_colMain1", &CFur::m_colMain1),
        setting::Color("m_colSpot1", &CFur::m_colSpot1),
        setting::Color("m_colMain2", &CFur::m_colMain2),
        setting::Color("m_colSpot2", &CFur::m_colSpot2),
        setting::Int("m_iFurriness", &CFur::m_iFurriness, kMinFurriness, kMaxFurriness, "Furryness"),
        setting::Int("m_iNumXTiles", &CFur::m_iNumXTiles, kMinXTiles, kMaxXTiles, "Spots"),
        setting::Real("m_Length", &CFur::m_Length, 0.5, 5.0, "Length"),
        setting::Real("m_Thickness", &CFur::m_Thickness, 0.01, 0.5, "Thickness"),
    };
};

// One hair: an arc through (x, y) bending left, of radius 0.8..1.2 len and a
// pen thick wide in the colour varied a little, to be painted later; the
// writer gets it at once, in the colour itself.
FurHair MakeFurHair(CPsOp* ps, double x, double y, double len, double thick, COLORREF colour);
