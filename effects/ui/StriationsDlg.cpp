/*
 * Builds the Striations settings dialog with five edit-slider rows for line count, length, angle
 * and the two variations. A background group follows, with a design button and a sample painted
 * from m_Work.m_Bkg. The group offers the design editor only, with no image radios. The sample is
 * repainted when the design changes.
 */
#include "effects/ui/StriationsDlg.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CStriaDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CStriaDlg::CStriaDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        SettingRow(IDC_LINES_EDIT, IDC_LINES_SLIDER, &CStriations::m_iNumLines).Limit(kEditChars),
        SettingRow(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, &CStriations::m_LengthPcent).Limit(kEditChars),
        SettingRow(IDC_LENGTH_VAR_EDIT, IDC_LENGTH_VAR_SLIDER, &CStriations::m_LengthVar).Limit(kEditChars),
        SettingRow(IDC_ANGLE_EDIT, IDC_ANGLE_SLIDER, &CStriations::m_DegsAngle).Limit(kEditChars),
        SettingRow(IDC_ANGLE_VAR_EDIT, IDC_ANGLE_VAR_SLIDER, &CStriations::m_AngleVar).Limit(kEditChars),
        ctl::Group("Background"),
            ctl::Button(IDC_BKG_BUTTON, "&Select Colors...",
                        [this] {
                            // The sample is repainted only when EditDesign returns true.
                            if (CBkgDesDlg::EditDesign(&m_Work.m_Bkg, this))
                                InvalidateDlgItem(this, IDC_BKG_SAMPLE);
                        }),
            ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
    });
    // The painter can be attached only after BuildControls has created the sample.
    static_cast<CPaintArea*>(Item(IDC_BKG_SAMPLE))->SetPainter([this](QPainter& painter, const QRect& rect) {
        PaintBkgSample(painter, rect, m_Work.m_Bkg);
    });
}
