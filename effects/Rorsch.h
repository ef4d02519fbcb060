// Duzevirad: an ink blot. The bright parts of one half of the picture are
// painted in one ink colour over a background, and that half is mirrored
// onto the other, so the result is symmetric about the vertical centre line.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CRorsch : public CFilterImpl<CRorsch> {
public:
    static constexpr int kType = 99;
    static constexpr const char* kName = "Duzevirad";
    static constexpr bool kVectorOutput = false;

    enum eSide { kLeft = 0, kRight = 1 };

    CRorsch();

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    CBkg m_Bkg;                       // under the ink; white and flat at first
    COLORREF m_colFore = RGB(0, 0, 0);  // the ink
    int m_iAreaPcent = 50;            // brightest pixels inked when the histogram gives no level
    int m_iSide = kLeft;              // the half that is painted and mirrored

    static constexpr SettingDecl<CRorsch> kSettings[] = {
        setting::Record<&CRorsch::m_Bkg, CRorsch>(),
        setting::Color("m_colFore", &CRorsch::m_colFore),
        setting::Int("m_iAreaPcent", &CRorsch::m_iAreaPcent, 5, 95, ""),
        setting::Int("m_iSide", &CRorsch::m_iSide, kLeft, kRight),
    };

private:
    // Black ink on a flat white background.
    void SetPlainInk();
};
