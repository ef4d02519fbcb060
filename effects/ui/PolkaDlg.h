// The Polka dots settings dialog: dot diameter, stripe width, dots per row,
// the four colours, the stripes' direction and the background.
#pragma once

#include "effects/Polka.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CPolkaDlg : public CEffectDlgOf<CPolka> {
    Q_OBJECT
public:
    static constexpr int IDC_DOT_EDIT = 1252;
    static constexpr int IDC_DOT_SLIDER = 1251;
    static constexpr int IDC_STRIPE_EDIT = 1263;
    static constexpr int IDC_STRIPE_SLIDER = 1259;
    static constexpr int IDC_DOTS_EDIT = 1578;
    static constexpr int IDC_DOTS_SLIDER = 1579;
    static constexpr int IDC_DOT1_COLOR = 1580;
    static constexpr int IDC_DOT2_COLOR = 1582;
    static constexpr int IDC_STRIPE1_COLOR = 1584;
    static constexpr int IDC_STRIPE2_COLOR = 1586;
    static constexpr int IDC_STRIPE_DIR = 1588;
    static constexpr int IDC_HELP_HINT = 1589;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPolkaDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refuses to close while neither dots nor stripes would be drawn.
    void accept() override;

protected:
    void OnInitDialog() override;
};
