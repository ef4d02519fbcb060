// The Snow settings dialog: flakes, their size, variability and line width,
// where they fall and how much of the picture they cover, their colour, a
// button stepping the preview through 20 seeds, and the background.
#pragma once

#include "effects/Snow.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"
#include "engine/ui/PreviewSeeds.h"

class CSnowDlg : public CEffectDlgOf<CSnow> {
    Q_OBJECT
public:
    static constexpr int IDC_COUNT_EDIT = 1193;
    static constexpr int IDC_COUNT_SLIDER = 1192;
    static constexpr int IDC_DIAM_EDIT = 1252;
    static constexpr int IDC_DIAM_SLIDER = 1251;
    static constexpr int IDC_VAR_EDIT = 1464;
    static constexpr int IDC_VAR_SLIDER = 1249;
    static constexpr int IDC_LINE_EDIT = 1690;
    static constexpr int IDC_LINE_SLIDER = 1691;
    static constexpr int IDC_DISTI = 1628;
    static constexpr int IDC_AREA_EDIT = 1261;
    static constexpr int IDC_AREA_SLIDER = 1258;
    static constexpr int IDC_SNOW_COLOR = 1516;
    static constexpr int IDC_RANDOM = 1688;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};
    static constexpr int kPreviewSeeds = 20;

    explicit CSnowDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;

private:
    CPreviewSeeds m_Seeds;
};
