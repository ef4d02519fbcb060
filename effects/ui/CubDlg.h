// The Cubist settings dialog: the facet size.
#pragma once

#include "effects/Cubist.h"
#include "engine/ui/EffectDlg.h"

class CCubDlg : public CEffectDlgOf<CCubist> {
    Q_OBJECT
public:
    static constexpr int IDC_FEATURE_EDIT = 1201;
    static constexpr int IDC_FEATURE_SLIDER = 1202;

    explicit CCubDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
