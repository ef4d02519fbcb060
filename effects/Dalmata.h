// Dalmation: the picture hidden in a dalmatian's coat. Its dark areas are
// filled with one pattern of irregular round blots and its light areas with
// another of other size and density, both in the same two colours, so the
// picture shows only through the change of pattern.
#pragma once

#include "engine/Filter.h"

class CDADC;

class CDalmata : public CFilterImpl<CDalmata> {
public:
    static constexpr int kType = 24;
    static constexpr const char* kName = "Dalmation";
    static constexpr bool kVectorOutput = false;

    static constexpr int kMinBlots = 25;
    static constexpr int kMaxBlots = 250;
    static constexpr double kMinBlotSize = 0.5;
    static constexpr double kMaxBlotSize = 5.0;
    static constexpr double kMaxRandomBlotSize = 5.5;  // random sizes reach beyond the dialog's

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // Fills the canvas with the background colour and draws one feature's
    // blots on it: blot diameter in percent of the canvas's diagonal, node
    // target of the ring grid they sit on.
    void DrawBlots(CDADC* canvas, double sizePcent, int nodeTarget) const;

    // Settings; the member names are the keys of the settings lines.
    int m_iNumABlots = 137;    // feature A (dark areas): node target of its grid
    int m_iNumBBlots = 137;    // feature B (light areas)
    double m_ABlotSize = 2.75; // blot diameters, percent of the filter canvas's diagonal
    double m_BBlotSize = 2.75;
    COLORREF m_colBlot = RGB(0, 0, 0);
    COLORREF m_colBkg = RGB(255, 255, 255);

    static constexpr SettingDecl<CDalmata> kSettings[] = {
        setting::Real("m_ABlotSize", &CDalmata::m_ABlotSize, kMinBlotSize, kMaxBlotSize, "Blob size (% of diagonal)")
            .Accept(kMinBlotSize, kMaxRandomBlotSize),
        setting::Real("m_BBlotSize", &CDalmata::m_BBlotSize, kMinBlotSize, kMaxBlotSize, "Blob size (% of diagonal)")
            .Accept(kMinBlotSize, kMaxRandomBlotSize),
        setting::Int("m_iNumABlots", &CDalmata::m_iNumABlots, kMinBlots, kMaxBlots, "Number of Blobs"),
        setting::Int("m_iNumBBlots", &CDalmata::m_iNumBBlots, kMinBlots, kMaxBlots, "Number of Blobs"),
        setting::Color("m_colBlot", &CDalmata::m_colBlot),
        setting::Color("m_colBkg", &CDalmata::m_colBkg),
    };
};
