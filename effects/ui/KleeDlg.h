// The Klee settings dialog: patches across and their colour freedom.
#pragma once

#include "effects/Klee.h"
#include "engine/ui/EffectDlg.h"

class CKleeDlg : public CEffectDlgOf<CKlee> {
    Q_OBJECT
public:
    static constexpr int IDC_STROKES_SLIDER = 1167;
    static constexpr int IDC_STROKES_EDIT = 1168;
    static constexpr int IDC_FREEDOM_SLIDER = 1169;
    static constexpr int IDC_FREEDOM_EDIT = 1170;

    explicit CKleeDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
