/*
 * Opens the phases dialog on a fresh filter spec and checks the texture colour button. It starts
 * greyed, ticking the textured box enables it, and OK stores the textured flag in the spec.
 */
#include "effects/ui/PhasesDlg.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(PhasesDlg, TheTextureColourFollowsTheTexturedBox)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CPhases::kType, true);
    WhenModalOpens<CPhasDlg>([](CPhasDlg* d) {
        auto* texture = ItemOf<QPushButton>(d, CPhasDlg::IDC_DETAIL_COLOR);
        EXPECT_FALSE(texture->isEnabled());
        // Clicking the box both sets the working flag and enables the colour button.
        ItemOf<QCheckBox>(d, CPhasDlg::IDC_TEXTURED)->click();
        EXPECT_TRUE(texture->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_TRUE(static_cast<const CPhases*>(spec.GetFilter())->m_bTextured);
}
