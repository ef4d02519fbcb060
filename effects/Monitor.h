// Monitor: the picture as the glowing scan lines of an old monitor: evenly
// spaced rows of overlapping round dots in one colour over a background,
// each dot as large as the picture is bright under it.
#pragma once

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;

class CMonitor : public CFilterImpl<CMonitor> {
public:
    static constexpr int kType = 69;
    static constexpr const char* kName = "Monitor";
    static constexpr bool kVectorOutput = false;

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumLines = 305;
    double m_LineHeight = 0.505;  // largest dot radius, of the input's diagonal
    COLORREF m_colLine = RGB(255, 127, 65);
    CBkg m_Bkg;

    static constexpr SettingDecl<CMonitor> kSettings[] = {
        setting::Color("m_colLine", &CMonitor::m_colLine),
        setting::Record<&CMonitor::m_Bkg, CMonitor>(),
        setting::Int("m_iNumLines", &CMonitor::m_iNumLines, 10, 600),
        setting::Real("m_LineHeight", &CMonitor::m_LineHeight, 0.01, 1.0),
    };

private:
    // The dots of input row y, with the line brush and no pen.
    void DrawScanLine(CDC* dc, int scale, int y, const BYTE* map, const SIZE& size, double radius) const;
};
