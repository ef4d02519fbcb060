// The Emergence settings dialog: the emergence percentage and the
// background design, which it always shows as the design.
#pragma once

#include "effects/Emerge.h"
#include "engine/ui/EffectDlg.h"

class CEmrgDlg : public CEffectDlgOf<CEmerge> {
    Q_OBJECT
public:
    static constexpr int IDC_PCENT_EDIT = 1261;
    static constexpr int IDC_PCENT_SLIDER = 1262;
    static constexpr int IDC_BKG_BUTTON = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;

    explicit CEmrgDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
};
