// The Relief Map settings dialog: contours, the four heights on upright
// sliders kept in order (sea <= hill <= rock <= snow) and the five colours.
#pragma once

#include "effects/Relief.h"
#include "engine/ui/EffectDlg.h"

class CAerDlg : public CEffectDlgOf<CRelief> {
    Q_OBJECT
public:
    static constexpr int IDC_CONTOURS = 1401;
    static constexpr int IDC_SEA_SLIDER = 1402;
    static constexpr int IDC_HILL_SLIDER = 1403;
    static constexpr int IDC_ROCK_SLIDER = 1404;
    static constexpr int IDC_SNOW_SLIDER = 1405;
    static constexpr int IDC_SEA_TEXT = 1406;
    static constexpr int IDC_HILL_TEXT = 1407;
    static constexpr int IDC_ROCK_TEXT = 1408;
    static constexpr int IDC_SNOW_TEXT = 1409;
    static constexpr int IDC_SEA_COLOR = 1410;
    static constexpr int IDC_SEA_SWATCH = 1411;
    static constexpr int IDC_PLAIN_COLOR = 1412;
    static constexpr int IDC_PLAIN_SWATCH = 1413;
    static constexpr int IDC_HILL_COLOR = 1414;
    static constexpr int IDC_HILL_SWATCH = 1415;
    static constexpr int IDC_ROCK_COLOR = 1416;
    static constexpr int IDC_ROCK_SWATCH = 1417;
    static constexpr int IDC_SNOW_COLOR = 1418;
    static constexpr int IDC_SNOW_SWATCH = 1419;

    explicit CAerDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    // The sliders' positions: 0 at the top is height 255.
    void ShowHeights();

    int m_iContourChoice = 0;  // 0 none, 1 contours, 2 numbered contours
    int m_iPositions[4] = {};  // sea, hill, rock, snow
};
