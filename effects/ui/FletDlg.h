// The Fallen Letters settings dialog: the letters to draw from, their number
// and size, placing and sizing by intensity, the font, the letter colour and
// the background.
#pragma once

#include <string>

#include "effects/Fletters.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CFletDlg : public CEffectDlgOf<CFletters> {
    Q_OBJECT
public:
    static constexpr int IDC_LETTERS = 1177;
    static constexpr int IDC_NUM_SLIDER = 1178;
    static constexpr int IDC_NUM_EDIT = 1179;
    static constexpr int IDC_SIZE_SLIDER = 1180;
    static constexpr int IDC_SIZE_EDIT = 1181;
    static constexpr int IDC_INTENSITY = 1124;
    static constexpr int IDC_SIZE_CHECK = 1125;
    static constexpr int IDC_FONT = 1672;
    static constexpr int IDC_LETTER_COLOR = 1183;
    static constexpr int IDC_SOLID = 1131;
    static constexpr int IDC_SOLID_SWATCH = 1013;
    static constexpr int IDC_BKG_COLORS = 1400;
    static constexpr int IDC_BKG_IMAGE = 1401;
    static constexpr int IDC_BKG_CHOOSE = 1130;
    static constexpr int IDC_BKG_SAMPLE = 1017;
    static constexpr int kLetterChars = CFletters::kLettersSize - 1;

    explicit CFletDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // Refuses letters that are empty or only white space.
    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    static constexpr BkgGroupIds kBkgIds{IDC_BKG_COLORS, IDC_BKG_IMAGE, IDC_BKG_CHOOSE, IDC_BKG_SAMPLE};

    std::string m_csLetters;  // the letters edit box's text
    int m_iIntensity = 0;     // the check boxes
    int m_iSize = 0;
};
