/*
 * Checks that a press at the preview's bottom right puts the vortex centre near (1, 1), with y
 * growing downwards.
 */
#include "effects/ui/VortDlg.h"

#include <gtest/gtest.h>

#include "ui/PreviewClickSupport.h"

TEST(VortDlg, AClickOnThePreviewMovesTheCentreWithYDownwards)
{
    ClickPreviewBottomRight<CVortDlg>([](CVortDlg& dialog) {
        EXPECT_NEAR(dialog.m_Work.m_Center.x, 1.0, 0.05);
        EXPECT_NEAR(dialog.m_Work.m_Center.y, 1.0, 0.05);
    });
}
