/*
 * Checks that the Sliced dialog enables the frequency box only while the curved wave is chosen,
 * and that a wave picked in the list reaches the stored filter once OK is pressed.
 */
#include "effects/ui/SlicedDlg.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(SlicedDlg, TheFrequencyIsOfferedOnlyForTheCurvedWave)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CSliced::kType, true);

    // The handler runs once the modal dialog is open, drives its controls and then presses OK so
    // that the call below can return.
    WhenModalOpens<CSliDlg>([](CSliDlg* d) {
        auto* combo = ItemOf<QComboBox>(d, CSliDlg::IDC_WAVE_COMBO);
        auto* frequency = ItemOf<QLineEdit>(d, CSliDlg::IDC_FREQ_EDIT);
        ASSERT_EQ(combo->count(), 3);
        EXPECT_EQ(combo->currentText(), "Curved");
        EXPECT_TRUE(frequency->isEnabled());
        // The loop passes each wave value as a list index, so the test relies on the list
        // positions matching the wave values.
        for (int wave : {SLICE_RANDOM, SLICE_LINEAR}) {
            combo->setCurrentIndex(wave);
            // In Qt, setCurrentIndex alone does not emit activated, so the signal is sent by hand
            // to stand in for a user's pick.
            emit combo->activated(wave);
            EXPECT_EQ(d->m_Work.m_eWaveType, wave);
            EXPECT_FALSE(frequency->isEnabled()) << wave;
        }
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    // Returns true only because the handler accepted the dialog; the last wave tried, the linear
    // one, is the one that must be kept.
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CSliced*>(spec.GetFilter())->m_eWaveType, SLICE_LINEAR);
    EXPECT_TRUE(boxes.messages.empty());
}
