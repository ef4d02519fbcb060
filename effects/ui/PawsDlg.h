// The Paws settings dialog: how many prints and how big, the animal (from
// the paw shape files), the prints' colour and the background.
#pragma once

#include "effects/Paws.h"
#include "engine/ui/BkgGroup.h"
#include "engine/ui/EffectDlg.h"

class QComboBox;

class CPawsDlg : public CEffectDlgOf<CPaws> {
    Q_OBJECT
public:
    static constexpr int IDC_COUNT_SLIDER = 1744;
    static constexpr int IDC_COUNT_EDIT = 1745;
    static constexpr int IDC_SIZE_SLIDER = 1746;
    static constexpr int IDC_SIZE_EDIT = 1747;
    static constexpr int IDC_ANIMAL = 1748;
    static constexpr int IDC_FIXED_COLOR = 1402;
    static constexpr int IDC_IMAGE_COLOR = 1403;
    static constexpr int IDC_SELECT_COLOR = 1131;
    static constexpr int IDC_COLOR_SWATCH = 1018;
    static constexpr BkgGroupIds kBkgIds = {1400, 1401, 1130, 1017};

    explicit CPawsDlg(CFilSpec* spec, QWidget* parent = nullptr);

    // The animals of the paw shape files ("PAW-CAT.Dxf" gives "CAT"), the
    // one equal to name (any case) selected.
    static void FillPawCombo(QComboBox* combo, const char* name);

protected:
    void OnInitDialog() override;
};
