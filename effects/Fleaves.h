// Fallen Leaves: autumn leaves over the picture, each an outline of two
// jittered halves with a midrib and veins, coloured from a mix of two of the
// built-in leaf palettes. Leaves may pile up on the light parts (piling),
// take their palette mix from the brightness under them (shading) and turn
// with it (angling). Every leaf is mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CFleaves : public CFilterImpl<CFleaves> {
public:
    static constexpr int kType = 41;
    static constexpr const char* kName = "Fallen Leaves";
    static constexpr bool kVectorOutput = true;

    enum eShapeScheme { kOrdinary = 0, kMaple = 1, kMixed = 2 };

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bPiling = true;     // leaves fall only where the intensity reaches the mid-tone level
    bool m_bShading = true;    // the palette mix follows the intensity
    bool m_bAngling = true;    // the angle follows the intensity
    int m_iNumFleaves = 1050;
    int m_iAreaPcent = 50;
    double m_LeafSizePcent = (2.0 + 10.0) / 2.0;       // percent of the canvas diagonal
    double m_ColorWobble = (0.075 + 0.176) / 2.0;
    int m_iLeafShapeScheme = kMixed;
    CBkg m_Bkg;
    int m_iColScheme1 = 0;     // leaf palettes
    int m_iColScheme2 = 1;

    static constexpr SettingDecl<CFleaves> kSettings[] = {
        setting::Record<&CFleaves::m_Bkg, CFleaves>(),
        setting::Flag("m_bAngling", &CFleaves::m_bAngling),
        setting::Flag("m_bShading", &CFleaves::m_bShading),
        setting::Flag("m_bPiling", &CFleaves::m_bPiling),
        setting::Real("m_ColorWobble", &CFleaves::m_ColorWobble, 0.0, 1.0),
        setting::Int("m_iAreaPcent", &CFleaves::m_iAreaPcent, 5, 95, "Area of piled leaves (%)"),
        setting::Int("m_iColScheme1", &CFleaves::m_iColScheme1, 0, 4),
        setting::Int("m_iColScheme2", &CFleaves::m_iColScheme2, 0, 4),
        setting::Int("m_iNumFleaves", &CFleaves::m_iNumFleaves, 100, 2000, "Number of leaves"),
        setting::Real("m_LeafSizePcent", &CFleaves::m_LeafSizePcent, 2.0, 10.0,
                      "Size of leaves (% of image diagonal)"),
        setting::Int("m_iLeafShapeScheme", &CFleaves::m_iLeafShapeScheme, kOrdinary, kMixed),
    };
};
