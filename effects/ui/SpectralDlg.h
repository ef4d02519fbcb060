// The Spectral Transform settings dialog: one slider per anchor hue for its
// new hue, the anchors and their new hues shown as two columns of colour
// bands, the two inversions and a reset.
#pragma once

#include "effects/Spectral.h"
#include "engine/ui/EffectDlg.h"

class CSpecDlg : public CEffectDlgOf<CSpectral> {
    Q_OBJECT
public:
    static constexpr int IDC_FIRST_SLIDER = 1447;  // 1447 + i edits entry i
    static constexpr int IDC_ORIGINAL = 1459;
    static constexpr int IDC_TRANSFORMED = 1460;
    static constexpr int IDC_INVERT_BRIGHTNESS = 1456;
    static constexpr int IDC_INVERT_SATURATION = 1457;
    static constexpr int IDC_RESET = 1458;

    explicit CSpecDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    // The sliders' positions from the working copy's hues (whole degrees).
    void TakePositions();
    // The bands of one column, top to bottom.
    void PaintBands(QPainter& painter, const QRect& rect, bool transformed);

    int m_Pos[CSpectral::kNumAnchors] = {};
};
