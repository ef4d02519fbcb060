// The Monitor settings dialog: the number of lines, the dot size, the line
// colour and the background.
#pragma once

#include "effects/Monitor.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CMoniDlg : public CEffectDlgOf<CMonitor> {
    Q_OBJECT
public:
    static constexpr int IDC_LINES_SLIDER = 1386;
    static constexpr int IDC_LINES_EDIT = 1387;
    static constexpr int IDC_HEIGHT_EDIT = 1388;
    static constexpr int IDC_HEIGHT_SLIDER = 1389;
    static constexpr int IDC_LINE_COLOR = 1467;
    static constexpr int IDC_LINE_SWATCH = 1014;
    static constexpr int IDC_BKG_COLORS = 1400;
    static constexpr int IDC_BKG_IMAGE = 1401;
    static constexpr int IDC_BKG_SELECT = 1468;
    static constexpr int IDC_BKG_SAMPLE = 1017;

    explicit CMoniDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The grey image, which has no radio, leaves as the design.
    void accept() override;

protected:
    void OnInitDialog() override;

private:
    static constexpr BkgGroupIds kBkgIds{IDC_BKG_COLORS, IDC_BKG_IMAGE, IDC_BKG_SELECT, IDC_BKG_SAMPLE};
};
