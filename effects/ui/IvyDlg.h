// The Ivy settings dialog: density, area, leaf size, the leaf colours and
// the background: a design, the picture or a brick wall.
#pragma once

#include "effects/Ivy.h"
#include "engine/ui/EffectDlg.h"

class CIvyDlg : public CEffectDlgOf<CIvy> {
    Q_OBJECT
public:
    static constexpr int IDC_NODES_SLIDER = 1256;
    static constexpr int IDC_NODES_EDIT = 1257;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_LEAF_SLIDER = 1262;
    static constexpr int IDC_LEAF_EDIT = 1263;
    static constexpr int IDC_FILL = 1131;
    static constexpr int IDC_FILL_SWATCH = 1013;
    static constexpr int IDC_LINE = 1132;
    static constexpr int IDC_LINE_SWATCH = 1014;
    static constexpr int IDC_COLORS = 1400;
    static constexpr int IDC_IMAGE = 1401;
    static constexpr int IDC_WALL = 1402;
    static constexpr int IDC_SELECT_COLORS = 1130;
    static constexpr int IDC_WALL_BUTTON = 1133;
    static constexpr int IDC_SAMPLE = 1017;

    explicit CIvyDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    enum { kColors = 0, kImage = 1, kWall = 2 };
    int m_iBackground = kColors;  // the checked radio
};
