// A click on the preview of Mach Speed, Under Glass and Rainbow Circles
// moves their centre. Mach Speed counts its y downwards; the other two keep
// the horizontal position in m_Posy and the vertical one in m_Posx and move
// their sliders with it.
#include <gtest/gtest.h>

#include "effects/ui/MachSpeedDlg.h"
#include "effects/ui/RainbowCirclesDlg.h"
#include "effects/ui/UnderGlassDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Opens the dialog, clicks the preview's bottom-right corner (x 1, y -1
// upwards) and hands the dialog to check; the preview is drawn again.
template <class Dlg, class Check>
void ClickBottomRight(Check check)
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
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.right - 1, r.bottom - 1));
    check(dialog);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), renders + 1);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}

template <class Dlg>
void ExpectSwappedPositions(Dlg& dialog)
{
    EXPECT_NEAR(dialog.m_Work.m_Posy, 1.0, 0.05);
    EXPECT_NEAR(dialog.m_Work.m_Posx, -1.0, 0.05);
    EXPECT_NEAR(dialog.RealPairOf(Dlg::IDC_HORZ_EDIT)->GetVal(), dialog.m_Work.m_Posy, 1e-9);
    EXPECT_NEAR(dialog.RealPairOf(Dlg::IDC_VERT_EDIT)->GetVal(), dialog.m_Work.m_Posx, 1e-9);
}

}  // namespace

TEST(CentreClickDlgs, AClickPutsTheCentreWhereTheUserClicked)
{
    {
        SCOPED_TRACE("Mach Speed");
        ClickBottomRight<CMachSpeedDlg>([](CMachSpeedDlg& dialog) {
            EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
            EXPECT_NEAR(dialog.m_Work.m_Center.y, 1.0, 0.05);  // downwards
            EXPECT_EQ(dialog.m_Work.m_Center.z, 0.0);
        });
    }
    {
        SCOPED_TRACE("Under Glass");
        ClickBottomRight<CUGlassDlg>(ExpectSwappedPositions<CUGlassDlg>);
    }
    {
        SCOPED_TRACE("Rainbow Circles");
        ClickBottomRight<CRainCircDlg>(ExpectSwappedPositions<CRainCircDlg>);
    }
}
