/*
 * Checks that the Tekno Frag dialog's radio pairs mirror the sharp and blunt colour flags, enable
 * a select button only for the solid choice, and hand the flipped flags back to the filter on OK.
 */
#include "effects/ui/TekDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(TekDlg, ColourRadiosShowAndSetTheFlagsAndEnableTheirSelectButtons)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CTeknoFrag::kType, true);
    // The blunt flag is set on the filter before the dialog opens, so the blunt solid radio and
    // its select button start on while the sharp side shows the image.
    static_cast<CTeknoFrag*>(spec.GetFilter())->m_bBluntIsCol = true;
    WhenModalOpens<CTekDlg>([](CTekDlg* d) {
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CTekDlg::IDC_SHARP_IMAGE)->isChecked());
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CTekDlg::IDC_BLUNT_SOLID)->isChecked());
        EXPECT_FALSE(ItemOf<QPushButton>(d, CTekDlg::IDC_SHARP_SELECT)->isEnabled());
        EXPECT_TRUE(ItemOf<QPushButton>(d, CTekDlg::IDC_BLUNT_SELECT)->isEnabled());

        // Each click flips one side, so both flags and both select buttons swap.
        ItemOf<QRadioButton>(d, CTekDlg::IDC_SHARP_SOLID)->click();
        ItemOf<QRadioButton>(d, CTekDlg::IDC_BLUNT_IMAGE)->click();
        EXPECT_TRUE(d->m_Work.m_bSharpIsCol);
        EXPECT_FALSE(d->m_Work.m_bBluntIsCol);
        EXPECT_TRUE(ItemOf<QPushButton>(d, CTekDlg::IDC_SHARP_SELECT)->isEnabled());
        EXPECT_FALSE(ItemOf<QPushButton>(d, CTekDlg::IDC_BLUNT_SELECT)->isEnabled());
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* tekno = static_cast<const CTeknoFrag*>(spec.GetFilter());
    EXPECT_TRUE(tekno->m_bSharpIsCol);
    EXPECT_FALSE(tekno->m_bBluntIsCol);
    EXPECT_TRUE(boxes.messages.empty());
}
