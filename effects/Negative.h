// Tinted Negative: a negative of the picture in one tint. Every pixel is
// the tint scaled down by how strongly it matches a selection colour of the
// effect's own (for the neutral selection, by its brightness).
#pragma once

#include "engine/Filter.h"
#include "imaging/HsvColor.h"

class CNegative : public CFilterImpl<CNegative> {
public:
    static constexpr int kType = 119;
    static constexpr const char* kName = "Tinted Negative";
    static constexpr bool kVectorOutput = false;
    static constexpr bool kPixelEffect = true;
    static constexpr int kRandomDraws = 3;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines. The
    // selection's lines repeat the keys of a filter spec's own block.
    CHsvColor m_HsvColor{180.0, 0.5, 1.0};  // what the intensity is measured against
    COLORREF m_colTint = RGB(255, 255, 255);

    static constexpr SettingDecl<CNegative> kSettings[] = {
        setting::Color("m_colTint", &CNegative::m_colTint),
        setting::Record<&CNegative::m_HsvColor, CNegative>(),
    };
};
