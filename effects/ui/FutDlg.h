// The Futurist settings dialog: cell size, colour freedom and the share of
// triangles.
#pragma once

#include "effects/Futurist.h"
#include "engine/ui/EffectDlg.h"

class CFutDlg : public CEffectDlgOf<CFuturist> {
    Q_OBJECT
public:
    static constexpr int IDC_FEATURE_SLIDER = 1348;
    static constexpr int IDC_FEATURE_EDIT = 1349;
    static constexpr int IDC_FREEDOM_SLIDER = 1350;
    static constexpr int IDC_FREEDOM_EDIT = 1351;
    static constexpr int IDC_TRIANGLES_SLIDER = 1352;
    static constexpr int IDC_TRIANGLES_EDIT = 1353;

    explicit CFutDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
