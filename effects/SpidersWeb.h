// Spider's Web: a web over a background (the picture by default). Radial
// threads run out from the middle, ring threads join them, the web wobbles
// at random and sags away from its anchors at the top corners, and dew
// drops sit on the threads where the picture is bright.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

struct ValueTable;

// How threads and dew drops are coloured.
enum eWebCol { WEB_COL_FROM_IMAGE = 0, WEB_COL_RANDOM, WEB_COL_FIXED };
extern const ValueTable kWebColTable;
const char* GetWebColDesc(int value);
int GetWebColFromDesc(const char* text);

class CSpidersWeb : public CFilterImpl<CSpidersWeb> {
public:
    static constexpr int kType = 105;
    static constexpr const char* kName = "Spider's Web";
    static constexpr bool kVectorOutput = false;

    // The radial arrays hold this many points, and at most this many
    // radials are made.
    static constexpr int kMaxPoints = 200;

    CSpidersWeb() { m_Bkg.m_eImageType = CBkg::kImage; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    bool m_bThreadsVisible = true;  // false: only the dew drops
    int m_iNumRings = 36;           // points along each radial, and ring threads
    int m_iNumRadials = 30;         // used as 3 + 3 * ((value - 3) / 3)
    int m_iAreaPcent = 50;          // dew area, for the automatic mid-tone level
    double m_Wobble = 1.0;          // percent of the diagonal
    double m_Gravity = 0.425;       // sag strength
    double m_DewDiam = 0.55;        // percent of the diagonal
    CBkg m_Bkg;
    int m_eThreadCol = WEB_COL_FIXED;
    int m_eDewCol = WEB_COL_FIXED;
    COLORREF m_colThread = RGB(255, 255, 255);
    COLORREF m_colDew = RGB(255, 255, 255);

    static constexpr SettingDecl<CSpidersWeb> kSettings[] = {
        setting::Record<&CSpidersWeb::m_Bkg, CSpidersWeb>(),
        setting::Flag("m_bThreadsVisible", &CSpidersWeb::m_bThreadsVisible),
        setting::Color("m_colDew", &CSpidersWeb::m_colDew),
        setting::Color("m_colThread", &CSpidersWeb::m_colThread),
        setting::Real("m_DewDiam", &CSpidersWeb::m_DewDiam, 0.1, 1.0, "Dew Drop Diameter"),
        setting::Int("m_eDewCol", &CSpidersWeb::m_eDewCol, WEB_COL_FROM_IMAGE, WEB_COL_FIXED),
        setting::Int("m_eThreadCol", &CSpidersWeb::m_eThreadCol, WEB_COL_FROM_IMAGE, WEB_COL_FIXED),
        setting::Real("m_Gravity", &CSpidersWeb::m_Gravity, 0.0, 0.85, "Gravity"),
        setting::Int("m_iAreaPcent", &CSpidersWeb::m_iAreaPcent, 1, 99, "Dew Area"),
        // The radial and ring counts size fixed arrays of 200 points; under
        // 3 rings the points along a radial have no spacing.
        setting::Int("m_iNumRadials", &CSpidersWeb::m_iNumRadials, 6, kMaxPoints, "Number of radial lines"),
        setting::Int("m_iNumRings", &CSpidersWeb::m_iNumRings, 3, kMaxPoints, "Number of rings"),
        setting::Real("m_Wobble", &CSpidersWeb::m_Wobble, 0.0, 2.0, "Wobble"),
    };
};
