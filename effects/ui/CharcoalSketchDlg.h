// The Charcoal Sketch settings dialog: the lightness and darkness
// thresholds, how much of the picture is mixed into the texture, and the
// charcoal texture.
#pragma once

#include "effects/CharcoalSketch.h"
#include "engine/ui/EffectDlg.h"

class CCharcoalSketchDlg : public CEffectDlgOf<CCharcoalSketch> {
    Q_OBJECT
public:
    static constexpr int IDC_WHITE_EDIT = 1711;
    static constexpr int IDC_WHITE_SLIDER = 1712;
    static constexpr int IDC_BLACK_EDIT = 1713;
    static constexpr int IDC_BLACK_SLIDER = 1714;
    static constexpr int IDC_TEXTURE = 1715;
    static constexpr int IDC_FORCE_EDIT = 1716;
    static constexpr int IDC_FORCE_SLIDER = 1717;

    explicit CCharcoalSketchDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
