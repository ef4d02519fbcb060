/*
 * Opens the blue china dialog, CSpodeDlg, through the filter spec with no frame and square
 * hatching stored. Each frame and hatch radio sits at its group's first id plus the enum value.
 * With no frame, the width edit and slider are disabled, and choosing the oval frame enables both.
 * Each radio click writes the dialog's working copy at once, and OK stores both choices in the
 * filter.
 */
#include "effects/ui/BlueChinaDlg.h"

#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(BlueChinaDlg, TheFrameRadiosStoreTheFrameAndNoneGreysItsWidth)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CBlueChina::kType, true);
    static_cast<CBlueChina*>(spec.GetFilter())->m_eFrameGeom = FRAME_NONE;
    static_cast<CBlueChina*>(spec.GetFilter())->m_eHatchGeom = HATCH_SQUARE;

    WhenModalOpens<CSpodeDlg>([](CSpodeDlg* d) {
        auto* width = ItemOf<QLineEdit>(d, CSpodeDlg::IDC_FRAME_WIDTH_EDIT);
        auto* slider = ItemOf<QSlider>(d, CSpodeDlg::IDC_FRAME_WIDTH_SLIDER);
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CSpodeDlg::IDC_FRAME_FIRST + FRAME_NONE)->isChecked());
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CSpodeDlg::IDC_HATCH_FIRST + HATCH_SQUARE)->isChecked());
        EXPECT_FALSE(width->isEnabled());
        EXPECT_FALSE(slider->isEnabled());

        ItemOf<QRadioButton>(d, CSpodeDlg::IDC_FRAME_FIRST + FRAME_OVAL)->click();
        EXPECT_EQ(d->m_Work.m_eFrameGeom, FRAME_OVAL);
        EXPECT_TRUE(width->isEnabled());
        EXPECT_TRUE(slider->isEnabled());
        ItemOf<QRadioButton>(d, CSpodeDlg::IDC_HATCH_FIRST + HATCH_DIAGONAL)->click();
        EXPECT_EQ(d->m_Work.m_eHatchGeom, HATCH_DIAGONAL);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* china = static_cast<const CBlueChina*>(spec.GetFilter());
    EXPECT_EQ(china->m_eFrameGeom, FRAME_OVAL);
    EXPECT_EQ(china->m_eHatchGeom, HATCH_DIAGONAL);
    EXPECT_TRUE(boxes.messages.empty());
}
