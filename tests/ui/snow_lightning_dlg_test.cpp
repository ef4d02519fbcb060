// The enabling rules of the Snow and Lightning dialogs: the coverage only
// counts while flakes follow the picture, and a single bolt starts at the
// source's centre.
#include <QComboBox>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "effects/ui/LighteningDlg.h"
#include "effects/ui/SnowDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(SnowDlg, TheCoverageIsEnabledOnlyWhileTheFlakesFollowThePicture)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CSnow::kType, true);
    // The dialog opens with the random distribution, which disables the coverage edit; picking
    // index 0 in the list chooses another distribution and enables both coverage controls.
    WhenModalOpens<CSnowDlg>([](CSnowDlg* d) {
        auto* disti = ItemOf<QComboBox>(d, CSnowDlg::IDC_DISTI);
        ASSERT_NE(disti, nullptr);
        EXPECT_EQ(disti->count(), 3);
        EXPECT_FALSE(GetDlgItem(d, CSnowDlg::IDC_AREA_EDIT)->isEnabled()) << "\"is random\" at first";
        disti->setCurrentIndex(0);
        // Qt does not emit activated for setCurrentIndex, so it is emitted here to stand in for a
        // user's pick.
        emit disti->activated(0);
        EXPECT_NE(d->m_Work.m_eDisti, CSnow::DISTI_RANDOM);
        EXPECT_TRUE(GetDlgItem(d, CSnowDlg::IDC_AREA_EDIT)->isEnabled());
        EXPECT_TRUE(GetDlgItem(d, CSnowDlg::IDC_AREA_SLIDER)->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    // OK copies the dialog's work copy into the filter, so the non-random distribution must be the
    // one stored.
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_NE(static_cast<const CSnow*>(spec.GetFilter())->m_eDisti, CSnow::DISTI_RANDOM);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(LighteningDlg, ASingleBoltStartsAtTheCentre)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CLightening::kType, true);
    // The radius is set before the dialog opens, so it starts enabled at 30 and the test can watch
    // it being zeroed.
    static_cast<CLightening*>(spec.GetFilter())->m_EffSrc.m_RadiusPcent = 30.0;
    WhenModalOpens<CLighteningDlg>([](CLighteningDlg* d) {
        EXPECT_TRUE(GetDlgItem(d, CLighteningDlg::IDC_RADIUS_EDIT)->isEnabled());
        EXPECT_DOUBLE_EQ(d->m_Work.m_EffSrc.m_RadiusPcent, 30.0);
        // Dropping the count to one source makes the dialog zero the radius in both its work copy
        // and its radius pair, and disable both radius controls.
        DragSlider(ItemOf<QSlider>(d, CLighteningDlg::IDC_COUNT_SLIDER), 1);
        EXPECT_EQ(d->m_Work.m_iNumSources, 1);
        EXPECT_DOUBLE_EQ(d->m_Work.m_EffSrc.m_RadiusPcent, 0.0);
        EXPECT_NEAR(d->RealPairOf(CLighteningDlg::IDC_RADIUS_EDIT)->GetVal(), 0.0, 1e-9);
        EXPECT_FALSE(GetDlgItem(d, CLighteningDlg::IDC_RADIUS_EDIT)->isEnabled());
        EXPECT_FALSE(GetDlgItem(d, CLighteningDlg::IDC_RADIUS_SLIDER)->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    // After OK, the filter keeps the single source and the zero radius.
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* lightning = static_cast<const CLightening*>(spec.GetFilter());
    EXPECT_EQ(lightning->m_iNumSources, 1);
    EXPECT_DOUBLE_EQ(lightning->m_EffSrc.m_RadiusPcent, 0.0);
    EXPECT_TRUE(boxes.messages.empty());
}
