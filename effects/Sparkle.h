// Sparkle: glowing star shapes over the picture. Each sparkle is an outline
// read from a DXF shape file, drawn as twenty nested copies shrinking
// towards its centre, its colour running from the outer colour at the rim
// to the inner one at the centre; a grey copy of the same drawing is the
// alpha mask, so every sparkle is opaque at its centre and fades out
// towards its rim. Sparkles avoid each other where they can.
#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/Filter.h"
#include "engine/helpers/SparkleItem.h"

class CDADC;
class CDxfShapeCache;

class CSparkle : public CFilterImpl<CSparkle> {
public:
    static constexpr int kType = 109;
    static constexpr const char* kName = "Sparkle";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMaxShapeFiles = 32;
    static constexpr const char* kShapePattern = "SPARKLE-*.DXF";

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    double m_Var = 0.1;           // spread of the sizes, variation of the outer colour
    double m_DiamPcent = 7.75;    // shape scale, percent of the filter canvas's diagonal
    int m_iNumSparkles = 100;
    COLORREF m_colInner = RGB(255, 255, 255);
    COLORREF m_colOuter = RGB(200, 200, 255);

    static constexpr SettingDecl<CSparkle> kSettings[] = {
        setting::Int("m_iNumSparkles", &CSparkle::m_iNumSparkles, 1, 200, "Number of Sparkles"),
        setting::Real("m_Var", &CSparkle::m_Var, 0.0, 1.0, "Variability"),
        setting::Real("m_DiamPcent", &CSparkle::m_DiamPcent, 0.5, 15.0, "Sparkle Size"),
        setting::Color("m_colInner", &CSparkle::m_colInner),
        setting::Color("m_colOuter", &CSparkle::m_colOuter),
    };

    // Chooses each record's shape file, turn, size and place (the files in
    // sorted order, so a seed gives the same sparkles on any machine).
    void PlaceSparkles(std::vector<CSparkleItem>& sparkles) const;

private:
    // What one render's drawing shares: the shapes read and the files
    // already reported as unusable.
    struct DrawKit {
        CDxfShapeCache* shapes;
        std::set<std::string>* reported;
    };
    // Every sparkle on the canvas in colours from inner (centre) to outer
    // varied by strength; false when stopped.
    bool DrawSparkles(CDADC* canvas, const std::vector<CSparkleItem>& sparkles, COLORREF inner, COLORREF outer,
                      double strength, const DrawKit& kit) const;
};

// Where sparkle j may go: up to 300 random places, the first clear of the
// earlier ones (closer than 2 r + their size apart, r its own size), else
// the last tried.
CVec FindFreePlace(const std::vector<CSparkleItem>& sparkles, size_t j);
