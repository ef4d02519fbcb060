// Embroidery: the picture stitched onto loosely woven cloth. A jittered grid
// of threads lies over a background; every cell where the picture is bright
// enough is filled as a stitch with a cross through it; an optional
// chequered border runs along the edges, and age makes threads go missing.
// Stitches and threads are mirrored into the vector output.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CEmbroid : public CFilterImpl<CEmbroid> {
public:
    static constexpr int kType = 36;
    static constexpr const char* kName = "Embroidery";
    static constexpr bool kVectorOutput = true;

    static constexpr const char* kBlackFrame =
        "the threads run between the tiles' centres, so a margin of the cloth, black at the defaults, shows along "
        "every edge";

    // The dialog's ranges.
    static constexpr int kMinTiles = 50;
    static constexpr int kMaxTiles = 200;
    static constexpr int kMinArea = 10;
    static constexpr int kMaxArea = 90;
    static constexpr int kMaxAge = 100;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;  // the cloth
    bool m_bBordered = false;
    int m_iNumXTiles = 125;
    int m_iAreaPcent = 50;  // coverage where the picture has no clear mid-tone
    int m_iAge = 50;        // thread jitter; above 50 threads go missing
    COLORREF m_colFore = RGB(255, 255, 255);

    static constexpr SettingDecl<CEmbroid> kSettings[] = {
        setting::Record<&CEmbroid::m_Bkg, CEmbroid>(),
        setting::Flag("m_bBordered", &CEmbroid::m_bBordered),
        setting::Int("m_iNumXTiles", &CEmbroid::m_iNumXTiles, kMinTiles, kMaxTiles),
        setting::Int("m_iAreaPcent", &CEmbroid::m_iAreaPcent, kMinArea, kMaxArea),
        setting::Int("m_iAge", &CEmbroid::m_iAge, 0, kMaxAge),
        setting::Color("m_colFore", &CEmbroid::m_colFore),
    };
};
