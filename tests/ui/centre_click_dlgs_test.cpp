// Under Glass and Rainbow Circles keep the horizontal position in m_Posy and
// the vertical one in m_Posx: a click on the preview sets both and moves
// their sliders.
#include <gtest/gtest.h>

#include "effects/ui/RainbowCirclesDlg.h"
#include "effects/ui/UnderGlassDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

template <class Dlg>
void ClickBottomRight(int horzEdit, int vertEdit)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(Dlg::EffectClass::kType, true);
    Dlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    const int renders = preview.GetRenderCount();

    // Right is +1 (m_Posy), down is -1 (m_Posx).
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.right - 1, r.bottom - 1));
    EXPECT_NEAR(dialog.m_Work.m_Posy, 1.0, 0.05);
    EXPECT_NEAR(dialog.m_Work.m_Posx, -1.0, 0.05);
    EXPECT_NEAR(dialog.RealPairOf(horzEdit)->GetVal(), dialog.m_Work.m_Posy, 1e-9);
    EXPECT_NEAR(dialog.RealPairOf(vertEdit)->GetVal(), dialog.m_Work.m_Posx, 1e-9);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), renders + 1);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}

}  // namespace

TEST(CentreClickDlgs, AClickSetsTheSwappedPositionsAndTheirSliders)
{
    {
        SCOPED_TRACE("Under Glass");
        ClickBottomRight<CUGlassDlg>(CUGlassDlg::IDC_HORZ_EDIT, CUGlassDlg::IDC_VERT_EDIT);
    }
    {
        SCOPED_TRACE("Rainbow Circles");
        ClickBottomRight<CRainCircDlg>(CRainCircDlg::IDC_HORZ_EDIT, CRainCircDlg::IDC_VERT_EDIT);
    }
}
