#include "effects/ui/DigitalCubistDlg.h"

namespace {

const CEffectDlgRegistrar<CDigiCubDlg> gDlgRegistrar;

constexpr int kEditChars = 10;
constexpr const char* kRealFormat = "%6.2f";

}  // namespace

CDigiCubDlg::CDigiCubDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    using E = CDigitalCubist;
    BuildControls({
        ctl::IntPair(IDC_NUM_RECTANGLES_EDIT, IDC_NUM_RECTANGLES_SLIDER, "Number of rectangles",
                     &m_Work.m_iNumRectangles, E::kMinRectangles, E::kMaxRectangles).Limit(kEditChars),
        ctl::RealPair(IDC_RECT_SIZE_EDIT, IDC_RECT_SIZE_SLIDER, "Rectangle size", &m_Work.m_RectSizePcent,
                      E::kMinSizePcent, E::kMaxSizePcent).Format(kRealFormat).Limit(kEditChars),
        ctl::RealPair(IDC_SIZE_VAR_EDIT, IDC_SIZE_VAR_SLIDER, "Size Variation", &m_Work.m_RectSizeVar,
                      E::kMinSizeVar, E::kMaxSizeVar).Format(kRealFormat).Limit(kEditChars),
    });
}
