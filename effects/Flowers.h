// Flowers: the picture as a bed of flowers. On a ground of the leaf colour
// at half brightness, leaves are strewn over the whole canvas, each turned
// by the brightness under it; then flowers (a ring of petals about a round
// centre) are placed on the light parts. Colours are the settings' varied
// at random, or the picture's. Leaves, petals and centres are mirrored into
// the vector output (the ground is not).
#pragma once

#include "engine/Filter.h"

class CFlowerBed;
class CPolygon;
struct CPolyDrawStyle;
class CPsOp;
class CVec;

class CFlowers : public CFilterImpl<CFlowers> {
public:
    static constexpr int kType = 43;
    static constexpr const char* kName = "Flowers";
    static constexpr bool kVectorOutput = true;

    static constexpr int kMinLeaves = 50;
    static constexpr int kMaxLeaves = 9000;
    static constexpr int kMaxFlowerTries = 10000;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bFlowerColFromImage = false;
    COLORREF m_colLeaves = RGB(5, 100, 5);   // the ground is this at half brightness
    COLORREF m_colPetals = RGB(100, 150, 0);
    COLORREF m_colCenter = RGB(255, 100, 20);
    double m_CenDiam = 2.15;      // percent of the canvas diagonal
    double m_LeafLength = 3.5;    // percent of the canvas diagonal
    double m_LeafWidth = 27.5;    // percent of the leaf's length
    double m_PetalLength = 3.5;
    double m_PetalWidth = 27.5;
    int m_iNumFlowers = 1250;     // 0: leaves only
    int m_iNumPetals = 9;         // the fewest petals of a flower
    int m_iAreaPcent = 50;
    double m_Variability = 0.375;

    static constexpr SettingDecl<CFlowers> kSettings[] = {
        setting::Flag("m_bFlowerColFromImage", &CFlowers::m_bFlowerColFromImage),
        setting::Color("m_colLeaves", &CFlowers::m_colLeaves),
        setting::Color("m_colPetals", &CFlowers::m_colPetals),
        setting::Color("m_colCenter", &CFlowers::m_colCenter),
        setting::Real("m_CenDiam", &CFlowers::m_CenDiam, 0.25, 4.05, "Size"),
        setting::Real("m_LeafLength", &CFlowers::m_LeafLength, 1.0, 6.0, "Size"),
        setting::Real("m_LeafWidth", &CFlowers::m_LeafWidth, 5.0, 50.0, "Width"),
        setting::Real("m_PetalLength", &CFlowers::m_PetalLength, 1.0, 6.0, "Size"),
        setting::Real("m_PetalWidth", &CFlowers::m_PetalWidth, 5.0, 50.0, "Width"),
        setting::Int("m_iNumFlowers", &CFlowers::m_iNumFlowers, 0, 2500, "# of flowers"),
        setting::Int("m_iNumPetals", &CFlowers::m_iNumPetals, 3, 15, "# of petals"),
        setting::Int("m_iAreaPcent", &CFlowers::m_iAreaPcent, 1, 100, "Area covered by flowers (%)"),
        setting::Real("m_Variability", &CFlowers::m_Variability, 0.0, 0.75, "Variability"),
    };

    // A ring of petals about (x, y) at size (length, width), then the centre
    // disc of the radius in its colour, into the bed (painted later).
    void DrawFlower(const CPolygon& petal, const CPolyDrawStyle& style, const CVec& position, const CVec& size,
                    double radius, COLORREF centre, CFlowerBed* bed, CPsOp* ps) const;

private:
    bool GrowLeaves(CFilterArgs* args, const BYTE* field, int s, double D, CFlowerBed* bed);
    bool Blossom(CFilterArgs* args, const BYTE* field, int s, double D, CFlowerBed* bed);
};
