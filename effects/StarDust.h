// Stardust: the picture as a night sky. On a black canvas the bright parts
// glow faintly in a background colour, then stars are scattered where the
// picture is bright: most of them single dots, some four-pointed spiked
// stars, optionally ringed by a halo.
#pragma once

#include <vector>

#include "engine/Filter.h"
#include "engine/helpers/EffectRecords.h"
#include "imaging/Progress.h"

class CDADC;

class CStarDust : public CFilterImpl<CStarDust> {
public:
    static constexpr int kType = 111;
    static constexpr const char* kName = "Stardust";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 7;

    // The dialog's ranges.
    static constexpr int kMinStars = 200;
    static constexpr int kMaxStars = 6000;
    static constexpr double kMinSpikeDiam = 0.25;
    static constexpr double kMaxSpikeDiam = 10.0;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumStars = 1000;
    int m_iBkgEner = 50;       // percent brightness of the glow; 0 draws none
    int m_iSpikedPcent = 10;
    double m_SpikeDiam = 5.125;  // longest spike, two-hundredths of the input's diagonal
    bool m_bHalos = true;        // spiked stars have halos
    COLORREF m_colStar = RGB(250, 250, 255);
    COLORREF m_colHalo = RGB(250, 250, 255);
    COLORREF m_colBkg = RGB(0, 0, 200);

    static constexpr SettingDecl<CStarDust> kSettings[] = {
        setting::Flag("m_bHalos", &CStarDust::m_bHalos),
        setting::Color("m_colBkg", &CStarDust::m_colBkg),
        setting::Color("m_colStar", &CStarDust::m_colStar),
        setting::Color("m_colHalo", &CStarDust::m_colHalo),
        setting::Int("m_iBkgEner", &CStarDust::m_iBkgEner, 0, 100, "Background Energy"),
        setting::Int("m_iNumStars", &CStarDust::m_iNumStars, kMinStars, kMaxStars, "Number of stars"),
        setting::Int("m_iSpikedPcent", &CStarDust::m_iSpikedPcent, 0, 100, "Stars with spikes (%)"),
        setting::Real("m_SpikeDiam", &CStarDust::m_SpikeDiam, kMinSpikeDiam, kMaxSpikeDiam, "Spike Diameter"),
    };

    // Each input pixel's s x s block in the colour scaled by energy percent
    // of its intensity (left black where that is 0); progress 5..40.
    static void DrawBackgroundEnergy(CDADC* filter, SIZE input, int s, int energy, COLORREF colour,
                                     const BYTE* field, ProgressValue* progress);
    // The plain stars where a random level lies at or below the picture's
    // intensity, then the spiked ones where it reaches the level; filter
    // canvas pixels. Ends early on a stop.
    void PlaceStars(std::vector<CStarRec>& stars, SIZE input, int s, const BYTE* field, int level,
                    ProgressValue* progress) const;
};
