// The Text Print settings dialog: the phrase, the letters across, the font,
// the letters' colouring and the paper.
#pragma once

#include <string>

#include "effects/TextPrint.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CTextDlg : public CEffectDlgOf<CTextPrint> {
    Q_OBJECT
public:
    static constexpr int IDC_PHRASE = 1266;
    static constexpr int IDC_NUM_SLIDER = 1178;
    static constexpr int IDC_NUM_EDIT = 1179;
    static constexpr int IDC_FONT = 1672;
    static constexpr int IDC_SOLID = 1088;
    static constexpr int IDC_IMAGE = 1089;
    static constexpr int IDC_SELECT = 1131;
    static constexpr int IDC_SWATCH = 1118;
    static constexpr int IDC_PAPER_COLORS = 1400;
    static constexpr int IDC_PAPER_IMAGE = 1401;
    static constexpr int IDC_PAPER_SELECT = 1130;
    static constexpr int IDC_PAPER_SAMPLE = 1120;

    explicit CTextDlg(CFilSpec* spec, QWidget* parent = nullptr);

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    static constexpr BkgGroupIds kPaperIds{IDC_PAPER_COLORS, IDC_PAPER_IMAGE, IDC_PAPER_SELECT, IDC_PAPER_SAMPLE};

    std::string m_csPhrase;  // the phrase edit box's text
};
