/*
 * Builds the Net dialog: a thread-count row, a geometry combo, a blur check, the thread colour and
 * a background group bound to m_Work.m_Bkg. The combo is filled from m_eNetGeom, but its change
 * handler does nothing. The geometry is therefore written back only in accept, from the current
 * item's first letter.
 */
#include "effects/ui/NetDlg.h"

#include <QComboBox>

#include "engine/ui/BkgDesDlg.h"

namespace {

const CEffectDlgRegistrar<CNetDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

CNetDlg::CNetDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        SettingRow(IDC_THREADS_EDIT, IDC_THREADS_SLIDER, &CNet::m_iNumVLines).Limit(kEditChars),
        ctl::Combo(
            IDC_GEOMETRY, "Geometry:",
            [this](QComboBox* combo) {
                combo->clear();
                combo->addItems({"Horizontal", "Vertical", "Grid"});
                const int geom = m_Work.m_eNetGeom;
                // Any value other than horizontal or vertical selects index 2, Grid.
                combo->setCurrentIndex(geom == NET_HORIZONTAL ? 0 : geom == NET_VERTICAL ? 1 : 2);
            },
            [](QComboBox*) {}),
        ctl::Check(IDC_BLUR, "Thread &Blur", &m_Work.m_bEnergyBlur),
        ctl::ColorButton(IDC_THREAD_COLOR, IDC_THREAD_SWATCH, "Foreground", &m_Work.m_colThread),
        ctl::Group("Background"),
            ctl::Radio(kBkgIds.colors, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(kBkgIds.image, "&Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(kBkgIds.select, "Select colors...", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(kBkgIds.sample, kSampleWidth, kSampleHeight),
        ctl::End(),
        ctl::Text(IDC_HELP_HINT, "F1 for help with this dialog"),
    });
    AttachBkgGroup(this, design, kBkgIds);
}

void CNetDlg::OnInitDialog()
{
    // A grey image (type 2) has no radio of its own and shows none.
    if (m_Work.m_Bkg.m_eImageType == CBkg::kGreyImage)
        return;
    ShowBkgImageType(this, m_Work.m_Bkg, kBkgIds);
}

void CNetDlg::accept()
{
    // If the item is not a QComboBox, the stored geometry stays unchanged.
    if (auto* combo = qobject_cast<QComboBox*>(Item(IDC_GEOMETRY))) {
        const QString text = combo->currentText();
        // Horizontal gives NET_HORIZONTAL, Vertical gives NET_VERTICAL, and any other text gives
        // NET_GRID.
        m_Work.m_eNetGeom = text.startsWith('H') ? NET_HORIZONTAL : text.startsWith('V') ? NET_VERTICAL : NET_GRID;
    }
    CEffectDlgOf::accept();
}
