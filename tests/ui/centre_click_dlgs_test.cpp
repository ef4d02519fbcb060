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
#include "ui/PreviewClickSupport.h"
#include "ui/UiTestSupport.h"

namespace {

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
        ClickPreviewBottomRight<CMachSpeedDlg>([](CMachSpeedDlg& dialog) {
            EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
            EXPECT_NEAR(dialog.m_Work.m_Center.y, 1.0, 0.05);  // downwards
            EXPECT_EQ(dialog.m_Work.m_Center.z, 0.0);
        });
    }
    {
        SCOPED_TRACE("Under Glass");
        ClickPreviewBottomRight<CUGlassDlg>(ExpectSwappedPositions<CUGlassDlg>);
    }
    {
        SCOPED_TRACE("Rainbow Circles");
        ClickPreviewBottomRight<CRainCircDlg>(ExpectSwappedPositions<CRainCircDlg>);
    }
}
