/*
 * Checks the Ivy background radios. The wall radio and the image radio both set the image type to
 * picture and differ only in m_bBkgIsWall. Among the three radios, the colour-designer button is
 * enabled under the colours radio alone and the wall button under the wall radio alone. OK keeps
 * the wall choice.
 */
#include "effects/ui/IvyDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(IvyDlg, TheRadiosSetTheWallAndTheImageTypeAndTheButtonsFollow)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CIvy::kType, true);

    WhenModalOpens<CIvyDlg>([](CIvyDlg* d) {
        auto enabled = [d](int id) { return ItemOf<QPushButton>(d, id)->isEnabled(); };
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CIvyDlg::IDC_COLORS)->isChecked());
        EXPECT_TRUE(enabled(CIvyDlg::IDC_SELECT_COLORS));
        EXPECT_FALSE(enabled(CIvyDlg::IDC_WALL_BUTTON));

        ItemOf<QRadioButton>(d, CIvyDlg::IDC_WALL)->click();
        EXPECT_EQ(d->m_Work.m_bBkgIsWall, 1);
        EXPECT_EQ(d->m_Work.m_Bkg.m_eImageType, CBkg::kImage);
        EXPECT_FALSE(enabled(CIvyDlg::IDC_SELECT_COLORS));
        EXPECT_TRUE(enabled(CIvyDlg::IDC_WALL_BUTTON));

        // The plain image radio greys both buttons.
        ItemOf<QRadioButton>(d, CIvyDlg::IDC_IMAGE)->click();
        EXPECT_EQ(d->m_Work.m_bBkgIsWall, 0);
        EXPECT_EQ(d->m_Work.m_Bkg.m_eImageType, CBkg::kImage);
        EXPECT_FALSE(enabled(CIvyDlg::IDC_SELECT_COLORS));
        EXPECT_FALSE(enabled(CIvyDlg::IDC_WALL_BUTTON));

        // Going back to the wall before OK shows that the last radio clicked decides what is
        // stored.
        ItemOf<QRadioButton>(d, CIvyDlg::IDC_WALL)->click();
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* ivy = static_cast<const CIvy*>(spec.GetFilter());
    EXPECT_EQ(ivy->m_bBkgIsWall, 1);
    EXPECT_TRUE(boxes.messages.empty());
}
