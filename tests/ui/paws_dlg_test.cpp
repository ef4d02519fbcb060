/*
 * Checks the paws settings dialog from start to finish. A filter spec holds a paws effect named
 * "dog" and opens the dialog modally. The callback reads and drives the dialog's controls, and OK
 * writes the working copy back into the spec. The animal list is filled from the shipped shape
 * files, and the colour button is greyed out once image colour is chosen.
 */
#include "effects/ui/PawsDlg.h"

#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include <cstring>

#include "engine/FilSpec.h"
#include "support/DxfShapeFiles.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(PawsDlg, TheAnimalsComeFromTheShapeFilesAndTheColourButtonFollowsTheColourType)
{
    MessageRecorder boxes;
    FakeUiServices services;
    // The animal names are read from the DXF shape files in this directory, so the list checked
    // below depends on the shipped set.
    const ScopedDxfDir dxf(ShippedDxfDir());
    CFilSpec spec;
    spec.SetFilter(CPaws::kType, true);
    // Lower case on purpose: the dialog must still select the upper-case "DOG" entry.
    std::strcpy(static_cast<CPaws*>(spec.GetFilter())->m_szPawName, "dog");
    WhenModalOpens<CPawsDlg>([](CPawsDlg* d) {
        auto* animals = ItemOf<QComboBox>(d, CPawsDlg::IDC_ANIMAL);
        ASSERT_NE(animals, nullptr);
        QStringList names;
        for (int i = 0; i < animals->count(); ++i)
            names << animals->itemText(i);
        EXPECT_EQ(names, QStringList({"BEAR", "BIRD", "CAT", "DOG", "RABBIT"}));
        EXPECT_EQ(animals->currentText(), "DOG") << "selected without regard to case";
        // Index 4 is RABBIT in the alphabetic list checked above. setCurrentIndex does not emit
        // activated, so the signal is emitted by hand as a user's pick would.
        animals->setCurrentIndex(4);
        emit animals->activated(4);
        EXPECT_STREQ(d->m_Work.m_szPawName, "RABBIT");

        EXPECT_TRUE(GetDlgItem(d, CPawsDlg::IDC_SELECT_COLOR)->isEnabled());
        ItemOf<QRadioButton>(d, CPawsDlg::IDC_IMAGE_COLOR)->click();
        EXPECT_EQ(d->m_Work.m_eColType, CPaws::PAW_IMAGE_COLOR);
        EXPECT_FALSE(GetDlgItem(d, CPawsDlg::IDC_SELECT_COLOR)->isEnabled());
        SaveScreenshot(d, "paws_dialog");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    // The modal run ends through the OK click inside the callback, so true is expected and the
    // spec now holds the edited values.
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* paws = static_cast<const CPaws*>(spec.GetFilter());
    EXPECT_STREQ(paws->m_szPawName, "RABBIT");
    EXPECT_EQ(paws->m_eColType, CPaws::PAW_IMAGE_COLOR);
    // No message box may have opened at any point.
    EXPECT_TRUE(boxes.messages.empty());
}
