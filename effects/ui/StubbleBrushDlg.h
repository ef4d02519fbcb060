// The Stubble Brush settings dialog: brush type, width, solidity, number of
// strokes, colour source, the palette as a 6 x 6 grid (a double click edits
// a colour) with Grey and Colorful presets, and the background.
#pragma once

#include "effects/StubbleBrush.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPaletteGridControl;

class CCrayDlg : public CEffectDlgOf<CStubbleBrush> {
    Q_OBJECT
public:
    static constexpr int IDC_BRUSH_TYPE = 1101;
    static constexpr int IDC_WIDTH_EDIT = 1102;
    static constexpr int IDC_WIDTH_SLIDER = 1103;
    static constexpr int IDC_SOLIDITY_EDIT = 1104;
    static constexpr int IDC_SOLIDITY_SLIDER = 1105;
    static constexpr int IDC_STROKES_EDIT = 1106;
    static constexpr int IDC_STROKES_SLIDER = 1107;
    static constexpr int IDC_COLSRC = 1108;
    static constexpr int IDC_COLORFRM = 1109;
    static constexpr int IDC_GRID_LABEL = 1110;
    static constexpr int IDC_GREY = 1111;
    static constexpr int IDC_COLORFUL = 1112;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CCrayDlg(CFilSpec* spec, QWidget* parent = nullptr);

    CPaletteGridControl* Grid() const { return m_pGrid; }

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    void ShowGridLabel();

    CPaletteGridControl* m_pGrid = nullptr;
};
