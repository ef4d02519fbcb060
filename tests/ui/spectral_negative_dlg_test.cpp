// The Spectral Transform and Tinted Negative dialogs edit their settings
// through controls of their own: nine hue sliders, and three sliders that
// set a selection colour.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPushButton>
#include <QSlider>

#include "effects/ui/NegativeDlg.h"
#include "effects/ui/SpectralDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(SpectralDlg, ASliderMoveRoundsEveryHueAndResetRestoresTheMap)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CSpectral::kType, true);
    auto* effect = static_cast<CSpectral*>(spec.GetFilter());
    // The nine hues are 10.75, 40.75 and so on up to 250.75, and entry 9 repeats entry 0 so the
    // map wraps around.
    for (int i = 0; i < 9; ++i)
        effect->SetTransHue(10.75 + 30 * i, i);
    effect->m_TransHue[9] = effect->m_TransHue[0];
    CSpecDlg dialog(&spec);
    // TakeEffect loads the effect into the dialog's work copy; the dialog is shown without a modal
    // loop so the test can drive it directly.
    ASSERT_TRUE(dialog.TakeEffect(*effect));
    dialog.show();
    auto* slider = ItemOf<QSlider>(&dialog, CSpecDlg::IDC_FIRST_SLIDER + 4);
    ASSERT_NE(slider, nullptr);
    // Slider 4 shows hue 130.75 as 130, dropping the fraction.
    EXPECT_EQ(slider->value(), 130);
    DragSlider(slider, 200);
    // Moving one slider sets that hue and drops the fraction from every other hue: 10.75 becomes
    // 10 and 250.75 becomes 250.
    EXPECT_EQ(dialog.m_Work.GetTransHue(4), 200.0);
    EXPECT_EQ(dialog.m_Work.GetTransHue(0), 10.0);
    EXPECT_EQ(dialog.m_Work.GetTransHue(8), 250.0);

    ItemOf<QCheckBox>(&dialog, CSpecDlg::IDC_INVERT_SATURATION)->click();
    EXPECT_TRUE(dialog.m_Work.m_bInvertSaturation);
    // Reset brings back a default CSpectral: entry 9 becomes 360, slider 4 shows 160 and the
    // saturation box is cleared.
    ItemOf<QPushButton>(&dialog, CSpecDlg::IDC_RESET)->click();
    const CSpectral fresh;
    EXPECT_TRUE(dialog.m_Work.IsEqual(&fresh));
    EXPECT_EQ(dialog.m_Work.m_TransHue[9], 360.0);
    EXPECT_EQ(slider->value(), 160);
    EXPECT_FALSE(ItemOf<QCheckBox>(&dialog, CSpecDlg::IDC_INVERT_SATURATION)->isChecked());
    // The dialog is closed without OK, and the test then checks that no message box appeared.
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(NegDlg, ColoriseResetsTheSelectionUntilTheSlidersAreTakenAgain)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CNegative::kType, true);
    CNegDlg dialog(&spec);
    dialog.show();
    // The dialog opens with the hue pair at 180 and the saturation pair at 0.5.
    EXPECT_NEAR(dialog.RealPairOf(CNegDlg::IDC_HUE_EDIT)->GetVal(), 180.0, 1e-9);
    EXPECT_NEAR(dialog.RealPairOf(CNegDlg::IDC_SAT_EDIT)->GetVal(), 0.5, 1e-9);

    // Invert is set by hand first, so the test can show that Colorise clears it.
    dialog.m_Work.m_HsvColor.m_bInvert = 1;
    // Colorise shows one prompt, resets the HSV colour to its default and sets the tint to pure
    // red.
    ItemOf<QPushButton>(&dialog, CNegDlg::IDC_COLORISE)->click();
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages.front().text, "Now choose the tint you want");
    EXPECT_TRUE(dialog.m_Work.m_HsvColor.IsDefault());
    EXPECT_EQ(dialog.m_Work.m_colTint, RGB(255, 0, 0));

    // OK takes the sliders' hue, saturation and value; invert stays off.
    dialog.accept();
    const CNegative* kept = &dialog.m_Work;
    EXPECT_NEAR(kept->m_HsvColor.GetHue(), 180.0, 1e-9);
    EXPECT_NEAR(kept->m_HsvColor.GetSat(), 0.5, 1e-9);
    EXPECT_EQ(kept->m_HsvColor.m_bInvert, 0);
    EXPECT_EQ(kept->m_colTint, RGB(255, 0, 0));
}
