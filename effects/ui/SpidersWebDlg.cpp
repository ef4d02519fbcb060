/*
 * Builds the Spider's Web settings dialog as one flat list. It holds the threads check and six
 * edit-slider rows, then a background group with design and image radios, a design button and a
 * sample. After that come a colouring combo and colour button for the threads, and another pair
 * for the dew. It lays out its own background group instead of using BkgGroupRows. EnableWhen ties
 * the design button and both colour buttons to tests on the working copy.
 */
#include "effects/ui/SpidersWebDlg.h"

#include <QComboBox>

#include "engine/helpers/ValueTables.h"
#include "engine/ui/BkgDesDlg.h"
#include "engine/ui/ValueTableCombos.h"

namespace {

const CEffectDlgRegistrar<CWebDlg> gDlgRegistrar;

constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

// A colouring list bound to a mode.
CtlRow WebColCombo(int id, const char* label, int* mode)
{
    return ctl::Combo(
        id, label, [mode](QComboBox* combo) { FillTableCombo(combo, kWebColTable, *mode); },
        [mode](QComboBox* combo) { *mode = ReadTableCombo(combo, kWebColTable); });
}

}  // namespace

CWebDlg::CWebDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Points into m_Work, so every lambda below that captures it reads and writes the working
    // copy.
    CBkg* design = &m_Work.m_Bkg;
    BuildControls({
        ctl::Check(IDC_THREADS, "&Threads are visible", &m_Work.m_bThreadsVisible),
        SettingRow(IDC_RINGS_EDIT, IDC_RINGS_SLIDER, &CSpidersWeb::m_iNumRings).Limit(10),
        SettingRow(IDC_RADIALS_EDIT, IDC_RADIALS_SLIDER, &CSpidersWeb::m_iNumRadials).Limit(10),
        SettingRow(IDC_AREA_EDIT, IDC_AREA_SLIDER, &CSpidersWeb::m_iAreaPcent).Limit(10),
        SettingRow(IDC_DEW_EDIT, IDC_DEW_SLIDER, &CSpidersWeb::m_DewDiam).Limit(12),
        SettingRow(IDC_GRAVITY_EDIT, IDC_GRAVITY_SLIDER, &CSpidersWeb::m_Gravity).Format("%6.3f").Limit(22),
        SettingRow(IDC_WOBBLE_EDIT, IDC_WOBBLE_SLIDER, &CSpidersWeb::m_Wobble).Format("%6.3f").Limit(11),
        ctl::Group("Background"),
            ctl::Radio(IDC_COLORS, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(IDC_IMAGE, "&Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(IDC_BKG_BUTTON, "Colors...", [this, design] { CBkgDesDlg::EditDesign(design, this); }),
            ctl::Preview(IDC_BKG_SAMPLE, kSampleWidth, kSampleHeight),
        ctl::End(),
        WebColCombo(IDC_THREAD_COLORING, "Thread Coloring", &m_Work.m_eThreadCol),
        ctl::ColorButton(IDC_THREAD_COLOR, IDC_THREAD_SWATCH, "Color...", &m_Work.m_colThread),
        WebColCombo(IDC_DEW_COLORING, "Dew Drop Coloring", &m_Work.m_eDewCol),
        ctl::ColorButton(IDC_DEW_COLOR, IDC_DEW_SWATCH, "Color...", &m_Work.m_colDew),
        ctl::Text(0, "Hit F1 for help on building spider's webs"),
    });
    // This cast is checked. If the sample is not a CPaintArea, no painter is set.
    if (auto* sample = dynamic_cast<CPaintArea*>(Item(IDC_BKG_SAMPLE)))
        sample->SetPainter([design](QPainter& painter, const QRect& rect) { PaintBkgSample(painter, rect, *design); });
    // The design button is enabled only while the background type is kDesign.
    EnableWhen({IDC_BKG_BUTTON}, [design] { return design->m_eImageType == CBkg::kDesign; });
    EnableWhen({IDC_THREAD_COLOR}, [this] { return m_Work.m_eThreadCol == WEB_COL_FIXED; });
    EnableWhen({IDC_DEW_COLOR}, [this] { return m_Work.m_eDewCol == WEB_COL_FIXED; });
}
