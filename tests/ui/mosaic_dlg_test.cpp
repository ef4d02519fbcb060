/*
 * Checks the Mosaic light-direction radios, which act as one exclusive group across the rows of
 * the square. Index 0 means off and greys the highlight-colour button, another index enables it
 * again, and each click writes m_eDir. The test also switches the geometry radio and accepts a
 * nested background designer, whose colour comes back into the working copy. OK then stores all
 * three choices in the effect.
 */
#include "effects/ui/MosaicDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "engine/ui/BkgDesDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(MosDlg, TheLightSquareSetsTheDirectionAndOffGreysTheHighlightColour)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CMosaic::kType, true);

    WhenModalOpens<CMosDlg>([](CMosDlg* d) {
        auto radio = [d](int id) { return ItemOf<QRadioButton>(d, id); };
        auto* colour = ItemOf<QPushButton>(d, CMosDlg::IDC_HILITE_COLOR);
        // The effect opens with light index 1 and circular geometry.
        EXPECT_TRUE(radio(CMosDlg::IDC_LIGHT_FIRST + 1)->isChecked());
        EXPECT_TRUE(radio(CMosDlg::IDC_GEOM_FIRST + MOSAIC_CIRCULAR)->isChecked());
        EXPECT_TRUE(colour->isEnabled());

        radio(CMosDlg::IDC_LIGHT_FIRST + 0)->click();  // "Off", in another row of the square
        EXPECT_EQ(d->m_Work.m_eDir, 0);
        EXPECT_FALSE(radio(CMosDlg::IDC_LIGHT_FIRST + 1)->isChecked()) << "one light at a time";
        EXPECT_FALSE(colour->isEnabled());
        radio(CMosDlg::IDC_LIGHT_FIRST + 5)->click();  // bottom right
        EXPECT_EQ(d->m_Work.m_eDir, 5);
        EXPECT_FALSE(radio(CMosDlg::IDC_LIGHT_FIRST + 0)->isChecked());
        EXPECT_TRUE(colour->isEnabled());

        radio(CMosDlg::IDC_GEOM_FIRST + MOSAIC_RECTANGULAR)->click();
        EXPECT_EQ(d->m_Work.m_eGeom, MOSAIC_RECTANGULAR);

        // The designer's answer is set up before its button is clicked, because the click opens it
        // as a modal dialog.
        WhenModalOpens<CBkgDesDlg>([](CBkgDesDlg* designer) {
            designer->m_Bkg.m_Col1 = RGB(1, 2, 3);
            designer->accept();
        });
        ItemOf<QPushButton>(d, CMosDlg::IDC_BKG_BUTTON)->click();
        EXPECT_EQ(d->m_Work.m_Bkg.m_Col1, RGB(1, 2, 3));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* mosaic = static_cast<const CMosaic*>(spec.GetFilter());
    EXPECT_EQ(mosaic->m_eDir, 5);
    EXPECT_EQ(mosaic->m_eGeom, MOSAIC_RECTANGULAR);
    EXPECT_EQ(mosaic->m_Bkg.m_Col1, RGB(1, 2, 3));
    EXPECT_TRUE(boxes.messages.empty());
}
