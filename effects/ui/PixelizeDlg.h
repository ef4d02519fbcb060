// The Pixelize settings dialog: the number of blocks across.
#pragma once

#include "effects/Pixelize.h"
#include "engine/ui/EffectDlg.h"

class CPixDlg : public CEffectDlgOf<CPixelize> {
    Q_OBJECT
public:
    static constexpr int IDC_TILES_SLIDER = 1384;
    static constexpr int IDC_TILES_EDIT = 1385;
    static constexpr int IDC_HELP_HINT = 1386;

    explicit CPixDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
