// The Vorticist settings dialog: wedge count, mixing with the other colours,
// the two other colours; a click on the preview moves the centre.
#pragma once

#include "effects/Vorticist.h"
#include "engine/ui/EffectDlg.h"

class CVortDlg : public CEffectDlgOf<CVorticist> {
    Q_OBJECT
public:
    static constexpr int IDC_TRIGS_SLIDER = 1111;
    static constexpr int IDC_TRIGS_EDIT = 1112;
    static constexpr int IDC_MIX_SLIDER = 1099;
    static constexpr int IDC_MIX_EDIT = 1113;
    static constexpr int IDC_DARK_BUTTON = 1186;
    static constexpr int IDC_DARK_SWATCH = 1187;
    static constexpr int IDC_LIGHT_BUTTON = 1121;
    static constexpr int IDC_LIGHT_SWATCH = 1122;

    explicit CVortDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnPreviewClick(double x, double y) override;
};
