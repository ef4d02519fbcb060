// The Captioned Photo settings dialog: the photo's angle, size, nibbles and
// border, the background, and the caption's text, font, place, height and
// colour; a click on the preview places the caption.
#pragma once

#include <string>

#include "effects/CapPhoto.h"
#include "engine/ui/EffectDlg.h"

class CCapPhotoDlg : public CEffectDlgOf<CCapPhoto> {
    Q_OBJECT
public:
    static constexpr int IDC_ANGLE_EDIT = 2401;
    static constexpr int IDC_ANGLE_SLIDER = 2402;
    static constexpr int IDC_SIZE_EDIT = 2403;
    static constexpr int IDC_SIZE_SLIDER = 2404;
    static constexpr int IDC_NIBBLE_EDIT = 2405;
    static constexpr int IDC_NIBBLE_SLIDER = 2406;
    static constexpr int IDC_BORDER_EDIT = 2407;
    static constexpr int IDC_BORDER_SLIDER = 2408;
    static constexpr int IDC_BKG_IS_IMAGE = 2409;
    static constexpr int IDC_BORDER_COLOR = 2410;
    static constexpr int IDC_BORDER_SWATCH = 2411;
    static constexpr int IDC_BKG_COLOR = 2412;
    static constexpr int IDC_BKG_SWATCH = 2413;
    static constexpr int IDC_CAPTION = 2414;
    static constexpr int IDC_FONT = 2415;
    static constexpr int IDC_XPOS_EDIT = 2416;
    static constexpr int IDC_XPOS_SLIDER = 2417;
    static constexpr int IDC_YPOS_EDIT = 2418;
    static constexpr int IDC_YPOS_SLIDER = 2419;
    static constexpr int IDC_HEIGHT_EDIT = 2420;
    static constexpr int IDC_HEIGHT_SLIDER = 2421;
    static constexpr int IDC_TEXT_COLOR = 2422;
    static constexpr int IDC_TEXT_SWATCH = 2423;

    explicit CCapPhotoDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void OnPreviewClick(double x, double y) override;

private:
    std::string m_csCaption;  // the caption edit box's text
};
