/*
 * Builds the Dalmation dialog: two groups, one per blot feature, each with a size row in "%6.2f"
 * and a count row, then the blot and background colour buttons. A size of 2.5 reads "  2.50".
 */
#include "effects/ui/DalmataDlg.h"

namespace {

const CEffectDlgRegistrar<CDalmaDlg> gDlgRegistrar;

// Size edits take this larger limit; count edits take the smaller one below.
constexpr int kSizeEditChars = 22;
constexpr int kCountEditChars = 10;

}  // namespace

CDalmaDlg::CDalmaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Group("Feature A"),
            SettingRow(IDC_ASIZE_EDIT, IDC_ASIZE_SLIDER, &CDalmata::m_ABlotSize).Format("%6.2f").Limit(kSizeEditChars),
            SettingRow(IDC_ANUM_EDIT, IDC_ANUM_SLIDER, &CDalmata::m_iNumABlots).Limit(kCountEditChars),
        ctl::End(),
        ctl::Group("Feature B"),
            SettingRow(IDC_BSIZE_EDIT, IDC_BSIZE_SLIDER, &CDalmata::m_BBlotSize).Format("%6.2f").Limit(kSizeEditChars),
            SettingRow(IDC_BNUM_EDIT, IDC_BNUM_SLIDER, &CDalmata::m_iNumBBlots).Limit(kCountEditChars),
        ctl::End(),
        ctl::ColorButton(IDC_FOREGROUND, IDC_FOREGROUND_SWATCH, "&Foreground", &m_Work.m_colBlot),
        ctl::ColorButton(IDC_BACKGROUND, IDC_BACKGROUND_SWATCH, "&Background", &m_Work.m_colBkg),
    });
}
