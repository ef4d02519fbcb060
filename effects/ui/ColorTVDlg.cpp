#include "effects/ui/ColorTVDlg.h"

#include "imaging/Utils.h"

namespace {

const CEffectDlgRegistrar<CColTvDlg> gDlgRegistrar;

constexpr int kMinPosition = CColorTV::kMinTileWidth / CColorTV::kStripes;
constexpr int kMaxPosition = CColorTV::kMaxTileWidth / CColorTV::kStripes;

}  // namespace

CColTvDlg::CColTvDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    BuildControls({
        ctl::Text(0, "(small) -- pixel size -- (large)"),
        ctl::Slider(IDC_PIXEL_SIZE, kMinPosition, kMaxPosition, &m_iPosition),
    });
}

// The working copy holds the filter spec's effect by now.
void CColTvDlg::OnInitDialog()
{
    m_iPosition = KeepWithinRange(m_Work.m_iTileWidth / CColorTV::kStripes, kMinPosition, kMaxPosition);
    LoadControls();
}

void CColTvDlg::OnControl(int id, CtlEvent event)
{
    if (id == IDC_PIXEL_SIZE)
        m_Work.m_iTileWidth = CColorTV::kStripes * m_iPosition;
    CEffectDlgOf::OnControl(id, event);
}

// Whatever the width was, OK keeps the slider's multiple of three.
void CColTvDlg::accept()
{
    m_Work.m_iTileWidth = CColorTV::kStripes * m_iPosition;
    CEffectDlgOf::accept();
}
