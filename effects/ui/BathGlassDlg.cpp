#include "effects/ui/BathGlassDlg.h"

#include <QComboBox>

#include "engine/helpers/ValueTables.h"
#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CBathGlassDlg> gDlgRegistrar;

constexpr int kFeatureSizeEditChars = 10;

}  // namespace

CBathGlassDlg::CBathGlassDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    int* glassType = &m_Work.m_eGlassType;
    BuildControls({
        // The glass table has no combo reader of its own: the type is read
        // back from the selected text.
        ctl::Combo(
            IDC_GLASS_TYPE, nullptr, [glassType](QComboBox* combo) { FillTableCombo(combo, kGlassTypeTable, *glassType); },
            [glassType](QComboBox* combo) {
                if (combo->currentIndex() >= 0)
                    *glassType = GetGlassTypeFromDesc(combo->currentText().toUtf8().constData());
            }),
        SettingRow(IDC_FEATURE_SIZE_EDIT, IDC_FEATURE_SIZE_SLIDER, &CBathGlass::m_FeatureSizePcent)
            .Format("%6.2f")
            .Limit(kFeatureSizeEditChars),
    });
}
