// The Sepia settings dialog: the five ramp colours, the frame's shape,
// colour, width and softness.
#pragma once

#include "effects/Sepia.h"
#include "engine/ui/EffectDlg.h"

// Settings dialog for CSepia. Its controls edit the working copy m_Work, which comes from
// CEffectDlgOf.
class CSepDlg : public CEffectDlgOf<CSepia> {
    Q_OBJECT
public:
    static constexpr int IDC_SET_DEFAULT_COLORS = 1523;
    // Entry i is the button for ramp colour i, and IDC_COLOR_SWATCHES holds that colour's swatch
    // at the same index. Both arrays must keep CSepia::kNumColors entries in the same order.
    static constexpr int IDC_COLOR_BUTTONS[CSepia::kNumColors] = {1521, 1522, 1529, 1531, 1533};
    static constexpr int IDC_COLOR_SWATCHES[CSepia::kNumColors] = {1527, 1528, 1530, 1532, 1534};
    static constexpr int IDC_FRAME_TYPE = 1535;
    static constexpr int IDC_FRAME_COLOR = 1536;
    static constexpr int IDC_FRAME_SWATCH = 1537;
    static constexpr int IDC_FRAME_WIDTH_EDIT = 1525;
    static constexpr int IDC_FRAME_WIDTH_SLIDER = 1526;
    static constexpr int IDC_SMOOTHING_EDIT = 1538;
    static constexpr int IDC_SMOOTHING_SLIDER = 1539;

    explicit CSepDlg(CFilSpec* spec, QWidget* parent = nullptr);

private:
    // True for every frame type except FRAME_NONE. It reads the working copy, not the settings the
    // dialog opened with.
    bool HasFrame() const { return m_Work.m_eFrameType != FRAME_NONE; }
};
