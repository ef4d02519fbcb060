// The Tekno Fragmentation settings dialog: triangle count and size, the
// sharp and blunt colours (fixed or from the picture) and the background.
#pragma once

#include "effects/TeknoFrag.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class CTekDlg : public CEffectDlgOf<CTeknoFrag> {
    Q_OBJECT
public:
    static constexpr int IDC_TRIGS_SLIDER = 1279;
    static constexpr int IDC_TRIGS_EDIT = 1280;
    static constexpr int IDC_SIZE_SLIDER = 1180;
    static constexpr int IDC_SIZE_EDIT = 1181;
    static constexpr int IDC_SHARP_SOLID = 1088;
    static constexpr int IDC_SHARP_IMAGE = 1089;
    static constexpr int IDC_SHARP_SELECT = 1131;
    static constexpr int IDC_SHARP_SWATCH = 1018;
    static constexpr int IDC_BLUNT_SOLID = 1276;
    static constexpr int IDC_BLUNT_IMAGE = 1277;
    static constexpr int IDC_BLUNT_SELECT = 1278;
    static constexpr int IDC_BLUNT_SWATCH = 1281;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CTekDlg(CFilSpec* spec, QWidget* parent = nullptr);

    bool TakeEffect(const CFilter& effect) override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;

private:
    // The radios' choice of each flag: 1 the fixed colour, 0 the picture.
    int m_iSharpIsCol = 0;
    int m_iBluntIsCol = 0;
};
