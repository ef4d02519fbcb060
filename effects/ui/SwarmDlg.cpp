/*
 * Builds the Swarm dialog, binding each control to a field of the working copy m_Work. It refuses
 * OK until at least one of the Intensity, Size and Angle boxes is ticked.
 */
#include "effects/ui/SwarmDlg.h"

#include "imaging/Logger.h"

namespace {

const CEffectDlgRegistrar<CSwarmDlg> gDlgRegistrar;

constexpr int kEditChars = 10;

}  // namespace

CSwarmDlg::CSwarmDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // The stick length accepts 0.1 to 4.0 percent, shown to four decimals.
    BuildControls({
        ctl::Group("Number of sticks"),
            ctl::IntPair(IDC_NUM_EDIT, IDC_NUM_SLIDER, "", &m_Work.m_iNumInsects, CSwarm::kMinInsects,
                         CSwarm::kMaxInsects).Limit(kEditChars),
        ctl::End(),
        ctl::Group("Stick length (as a % of the image)"),
            ctl::RealPair(IDC_LENGTH_EDIT, IDC_LENGTH_SLIDER, "", &m_Work.m_LenPcent, 0.1, 4.0)
                .Format("%5.4f")
                .Limit(kEditChars),
        ctl::End(),
        ctl::Row(),
            ctl::Check(IDC_INTENSITY, "&Intensity", &m_Work.m_bIntensity),
            ctl::Check(IDC_SIZE, "&Size", &m_Work.m_bSize),
            ctl::Check(IDC_ANGLE, "&Angle", &m_Work.m_bAngle),
        ctl::End(),
        ctl::Group("Colors"),
            ctl::Check(IDC_FROM_IMAGE, "From &Image", &m_Work.m_bColFromOrig),
            ctl::ColorButton(IDC_FORE, IDC_FORE_SWATCH, "Fore", &m_Work.m_colFore),
            ctl::ColorButton(IDC_BACK, IDC_BACK_SWATCH, "Back", &m_Work.m_colBack),
        ctl::End(),
    });
    // Only the Fore button follows the "From Image" box; Back stays enabled either way.
    EnableWhen({IDC_FORE}, [this] { return !m_Work.m_bColFromOrig; });
}

void CSwarmDlg::accept()
{
    // With all three unticked, the message is shown and the base accept is skipped, so the dialog
    // stays open.
    if (!m_Work.m_bAngle && !m_Work.m_bIntensity && !m_Work.m_bSize) {
        MsgBox("Choose at least one of:\nAngle, Intensity, Size");
        return;
    }
    CEffectDlgOf::accept();
}
