/*
 * Drives the relief dialog while it is modal, through a callback registered before
 * DoChangeParamsDlg opens it. The callback checks that the inverted height sliders hold the sea
 * level and snow line inside their limits. It checks that the contour combo sets two flags at
 * once. After OK, the test checks that the working values reach the filter held by the spec.
 */
#include "effects/ui/ReliefDlg.h"

#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(AerDlg, HeightsStayInOrderAndTheComboSetsBothFlags)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CRelief::kType, true);

    // The callback acts on the dialog that DoChangeParamsDlg opens at the end of the test. Its OK
    // click is what lets that call return true.
    WhenModalOpens<CAerDlg>([](CAerDlg* d) {
        auto* sea = ItemOf<QSlider>(d, CAerDlg::IDC_SEA_SLIDER);
        auto* snow = ItemOf<QSlider>(d, CAerDlg::IDC_SNOW_SLIDER);
        // The top of a slider is 255.
        EXPECT_EQ(sea->value(), 255 - 51);
        // A sea level of 51 is 51/255 of the range, shown as 20%.
        EXPECT_EQ(ItemOf<QLabel>(d, CAerDlg::IDC_SEA_TEXT)->text(), "20%");
        // The sea cannot rise above the hills: held there, its slider moves back.
        DragSlider(sea, 0);
        // Slider 0 asks for level 255, but the level stops at 102 (40%). The slider is then pushed
        // back to 255 - 102 = 153.
        EXPECT_EQ(d->m_Work.m_iSeaLevel, 102);
        EXPECT_EQ(sea->value(), 255 - 102);
        EXPECT_EQ(ItemOf<QLabel>(d, CAerDlg::IDC_SEA_TEXT)->text(), "40%");
        // Nor the snow line fall below the rock.
        DragSlider(snow, 255);
        // Slider 255 asks for a snow line of 0, but it stops at 153. A higher snow line is not
        // held back, so slider 0 gives the full 255.
        EXPECT_EQ(d->m_Work.m_iSnowLine, 153);
        DragSlider(snow, 0);
        EXPECT_EQ(d->m_Work.m_iSnowLine, 255);

        auto* combo = ItemOf<QComboBox>(d, CAerDlg::IDC_CONTOURS);
        EXPECT_EQ(combo->currentIndex(), 0);
        // setCurrentIndex alone does not emit activated, so the signal is emitted by hand, as a
        // user's pick would emit it.
        combo->setCurrentIndex(2);
        emit combo->activated(2);
        EXPECT_TRUE(d->m_Work.m_bContours);
        EXPECT_TRUE(d->m_Work.m_bNumbered);
        // Picking from the combo also turns off the automatic parameters.
        EXPECT_FALSE(d->m_Work.m_bAutoParams);
        // Index 1 gives contours without numbers; index 2 gave both.
        combo->setCurrentIndex(1);
        emit combo->activated(1);
        EXPECT_TRUE(d->m_Work.m_bContours);
        EXPECT_FALSE(d->m_Work.m_bNumbered);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* relief = static_cast<const CRelief*>(spec.GetFilter());
    EXPECT_EQ(relief->m_iSeaLevel, 102);
    EXPECT_EQ(relief->m_iSnowLine, 255);
    EXPECT_TRUE(relief->m_bContours);
    EXPECT_TRUE(boxes.messages.empty());
}
