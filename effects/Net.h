// Net: the picture as a mesh of threads stretched over a background.
// Vertical threads are pushed sideways and horizontal threads downwards by
// the brightness under them, so the picture shows as distortions of a
// regular mesh; an optional wide, dimmer pass first makes the threads glow.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"
#include "imaging/Progress.h"

class CDC;

// Which threads are drawn.
enum eNetGeom { NET_HORIZONTAL = 0, NET_VERTICAL = 1, NET_GRID = 2 };

class CNet : public CFilterImpl<CNet> {
public:
    static constexpr int kType = 72;
    static constexpr const char* kName = "Net";
    static constexpr bool kVectorOutput = false;

    // The dialog's range of the vertical threads.
    static constexpr int kMinVLines = 20;
    static constexpr int kMaxVLines = 200;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    COLORREF m_colThread = RGB(255, 255, 255);
    CBkg m_Bkg;  // image type 1 or 2 puts the picture in place of the design
    int m_iNumVLines = 110;
    int m_eNetGeom = NET_GRID;
    bool m_bEnergyBlur = true;  // the glow pass before the threads

    static constexpr SettingDecl<CNet> kSettings[] = {
        setting::Record<&CNet::m_Bkg, CNet>(),
        setting::Flag("m_bEnergyBlur", &CNet::m_bEnergyBlur),
        setting::Int("m_eNetGeom", &CNet::m_eNetGeom, NET_HORIZONTAL, NET_GRID),
        setting::Int("m_iNumVLines", &CNet::m_iNumVLines, kMinVLines, kMaxVLines, "Number of vertical threads"),
        // Kept after the usual lines so a preset keeps its thread colour;
        // older presets without it give white threads.
        setting::Color("m_colThread", &CNet::m_colThread).Optional(),
    };

    // The threads with the DC's current pen over the W x H canvas, bent by
    // the field of the w x h input; progress within low..high.
    void DrawNet(CDC* dc, SIZE canvas, const BYTE* field, SIZE input, int s, ProgressValue* progress, int low,
                 int high) const;
};
