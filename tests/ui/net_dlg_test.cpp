/*
 * Checks the Net dialog. The geometry list maps index 0, 1 and 2 to horizontal, vertical and grid,
 * and the choice reaches the working copy and the effect only on OK. A grey-image background
 * leaves both background radios unchecked but keeps the designer enabled. A click on the image
 * radio greys the designer, and OK keeps the image type.
 */
#include "effects/ui/NetDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(NetDlg, TheGeometryListIsTakenAtOkByItsFirstLetter)
{
    MessageRecorder boxes;
    FakeUiServices services;
    // Each pass builds a fresh spec, so one pass's geometry cannot carry into the next.
    for (const auto& [index, geom] : {std::pair{0, NET_HORIZONTAL}, {1, NET_VERTICAL}, {2, NET_GRID}}) {
        CFilSpec spec;
        spec.SetFilter(CNet::kType, true);
        static_cast<CNet*>(spec.GetFilter())->m_eNetGeom = 9;  // set in code: shows "Grid"
        WhenModalOpens<CNetDlg>([index](CNetDlg* d) {
            auto* list = ItemOf<QComboBox>(d, CNetDlg::IDC_GEOMETRY);
            EXPECT_EQ(list->currentText(), "Grid");
            list->setCurrentIndex(index);
            emit list->activated(index);
            EXPECT_EQ(d->m_Work.m_eNetGeom, 9) << "the preview keeps the geometry until OK";
            ItemOf<QPushButton>(d, IDOK)->click();
        });
        ASSERT_TRUE(spec.DoChangeParamsDlg());
        EXPECT_EQ(static_cast<const CNet*>(spec.GetFilter())->m_eNetGeom, geom);
    }
}

TEST(NetDlg, AGreyImageBackgroundShowsNeitherRadio)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CNet::kType, true);
    static_cast<CNet*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kGreyImage;
    WhenModalOpens<CNetDlg>([](CNetDlg* d) {
        // A grey image matches neither radio, so both start unchecked.
        EXPECT_FALSE(ItemOf<QRadioButton>(d, CNetDlg::kBkgIds.colors)->isChecked());
        EXPECT_FALSE(ItemOf<QRadioButton>(d, CNetDlg::kBkgIds.image)->isChecked());
        EXPECT_TRUE(ItemOf<QPushButton>(d, CNetDlg::kBkgIds.select)->isEnabled());
        ItemOf<QRadioButton>(d, CNetDlg::kBkgIds.image)->click();
        EXPECT_FALSE(ItemOf<QPushButton>(d, CNetDlg::kBkgIds.select)->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CNet*>(spec.GetFilter())->m_Bkg.m_eImageType, CBkg::kImage);
}
