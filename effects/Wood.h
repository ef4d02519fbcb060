// Wood: the picture as a piece of wood whose grain follows its brightness.
// The intensity is cut into repeating bands painted in the four colours of
// a wood scheme, and short flecks in a darker shade are scattered over the
// most common band.
#pragma once

#include "engine/FleckSetting.h"
#include "engine/Filter.h"
#include "imaging/ParamIO.h"

class CWood : public CFilterImpl<CWood> {
public:
    static constexpr int kType = 129;
    static constexpr const char* kName = "Wood";
    static constexpr bool kVectorOutput = false;
    static constexpr int kRandomDraws = 6;

    static constexpr int kNumSchemes = 7;
    static constexpr int kMinModNum = 8;
    static constexpr int kMaxModNum = 64;
    static constexpr int kMinFlex = 500;
    static constexpr int kMaxFlex = 1000;
    // Fleck types: across or along the line to a random centre; any other
    // type lies at the fixed fleck angle.
    static constexpr int kFleckAcross = 2;
    static constexpr int kFleckAlong = 3;

    CWood() { m_Fleck.m_iType = 1; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // The scheme's name in the list; null outside 0..6.
    static const char* GetSchemeName(int scheme);

    // Settings; the member names are the keys of the settings lines.
    int m_iNumFlex = 750;  // flecks tried for; at most m_iNumFlex - 1 are drawn
    int m_iModNum = 32;    // grain period in intensity levels
    int m_iColScheme = 0;  // 0..6
    CFleck m_Fleck;        // orientation of the flecks

    static constexpr SettingDecl<CWood> kSettings[] = {
        setting::FleckPair<&CWood::m_Fleck, CWood>(),
        // A scheme outside the table, a period or a fleck count of 0 would
        // index past the table or divide by zero.
        setting::Int("m_iColScheme", &CWood::m_iColScheme, 0, kNumSchemes - 1),
        setting::Int("m_iModNum", &CWood::m_iModNum, kMinModNum, kMaxModNum, "Grain Width"),
        setting::Int("m_iNumFlex", &CWood::m_iNumFlex, kMinFlex, kMaxFlex).Accept(1, 10000),
    };
};
