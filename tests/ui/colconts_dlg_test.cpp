/*
 * Checks that the CColConts dialog enables only the colour buttons of the contours actually drawn.
 * With three contours, button index 2 is enabled and 3 is not. Dragging the count slider to its
 * ends (1 and 8 contours) moves that boundary with it. OK must store the last count in the effect.
 */
#include "effects/ui/ColContsDlg.h"

#include <QSlider>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(ColContsDlg, OnlyTheColoursOfTheContoursDrawnCanBeChosen)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CColConts::kType, true);
    static_cast<CColConts*>(spec.GetFilter())->m_iNumContours = 3;

    WhenModalOpens<CColContsDlg>([](CColContsDlg* d) {
        auto enabled = [d](int k) { return ItemOf<QPushButton>(d, CColContsDlg::IDC_COLOR_BUTTONS[k])->isEnabled(); };
        EXPECT_TRUE(enabled(2));
        EXPECT_FALSE(enabled(3));
        auto* slider = ItemOf<QSlider>(d, CColContsDlg::IDC_COUNT_SLIDER);
        DragSlider(slider, slider->minimum());
        EXPECT_EQ(d->m_Work.m_iNumContours, 1);
        EXPECT_TRUE(enabled(0));
        EXPECT_FALSE(enabled(1));
        DragSlider(slider, slider->maximum());
        EXPECT_EQ(d->m_Work.m_iNumContours, 8);
        EXPECT_TRUE(enabled(7));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CColConts*>(spec.GetFilter())->m_iNumContours, 8);
}
