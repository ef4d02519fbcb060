/*
 * Checks that the Spirals dialog enables its colour button only while the colour reaction is
 * fixed, and that the choices made in both reaction lists reach the filter when OK closes the
 * dialog.
 */
#include "effects/ui/SpiralsDlg.h"

#include <QComboBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(SpiralsDlg, TheColourButtonIsForAFixedColourOnly)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CSpirals::kType, true);
    WhenModalOpens<CSprlDlg>([](CSprlDlg* d) {
        auto* colours = ItemOf<QComboBox>(d, CSprlDlg::IDC_COLOR_REACT);
        EXPECT_EQ(colours->currentText(), "Image");
        EXPECT_FALSE(ItemOf<QPushButton>(d, CSprlDlg::IDC_COLOR)->isEnabled());
        colours->setCurrentIndex(0);
        // setCurrentIndex alone does not emit activated, which Qt sends only for user picks, so
        // the test emits it itself to run the dialog's handler.
        emit colours->activated(0);
        EXPECT_EQ(d->m_Work.m_eColorsReact, CSpirals::kFixed);
        EXPECT_TRUE(ItemOf<QPushButton>(d, CSprlDlg::IDC_COLOR)->isEnabled());
        auto* lengths = ItemOf<QComboBox>(d, CSprlDlg::IDC_LENGTH_REACT);
        lengths->setCurrentIndex(1);
        emit lengths->activated(1);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* spirals = static_cast<const CSpirals*>(spec.GetFilter());
    EXPECT_EQ(spirals->m_eColorsReact, CSpirals::kFixed);
    EXPECT_EQ(spirals->m_eLenReact, CSpirals::kRandom);
}
