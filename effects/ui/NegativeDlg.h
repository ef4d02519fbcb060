// The Tinted Negative settings dialog: the selection colour the picture is
// measured against (hue, saturation and value, with a swatch), the tint,
// and a button that sets up a plain colourised negative.
#pragma once

#include "effects/Negative.h"
#include "engine/ui/EffectDlg.h"

class CNegDlg : public CEffectDlgOf<CNegative> {
    Q_OBJECT
public:
    static constexpr int IDC_HUE_SLIDER = 1621;
    static constexpr int IDC_HUE_EDIT = 1052;
    static constexpr int IDC_SAT_SLIDER = 1069;
    static constexpr int IDC_SAT_EDIT = 1053;
    static constexpr int IDC_VAL_SLIDER = 1076;
    static constexpr int IDC_VAL_EDIT = 1054;
    static constexpr int IDC_SELECTION_SWATCH = 1625;
    static constexpr int IDC_TINT_BUTTON = 1617;
    static constexpr int IDC_TINT_SWATCH = 1618;
    static constexpr int IDC_COLORISE = 1699;

    explicit CNegDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    // The selection from the three sliders' values.
    void TakeSelection();
};
