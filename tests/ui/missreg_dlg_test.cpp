/*
 * Opens the CHighPassDlg dialog for the CMissReg effect and checks its background radios. Each
 * click changes the image type at once, the designer button is greyed under the image radio, and
 * the next paint renders the preview again. OK keeps the choice of the last radio clicked.
 */
#include "effects/ui/MissRegDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(MissRegDlg, TheBackgroundRadiosSetTheImageTypeAtOnceAndGreyTheDesigner)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CMissReg::kType, true);
    // The grey image has no radio of its own: it shows as the design.
    static_cast<CMissReg*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kGreyImage;
    // The radio and button ids come from the dialog's background group table, not from separate
    // constants.
    const BkgGroupIds& ids = CHighPassDlg::kBkgIds;

    WhenModalOpens<CHighPassDlg>([&ids](CHighPassDlg* d) {
        auto* colors = ItemOf<QRadioButton>(d, ids.colors);
        auto* image = ItemOf<QRadioButton>(d, ids.image);
        auto* designer = ItemOf<QPushButton>(d, ids.select);
        EXPECT_TRUE(colors->isChecked());
        EXPECT_FALSE(image->isChecked());
        EXPECT_TRUE(designer->isEnabled());
        d->Preview().GetFrame()->grab();
        const int renders = d->Preview().GetRenderCount();

        // The image radio switches the type immediately, and the next grab renders exactly one
        // more time.
        image->click();
        EXPECT_EQ(d->m_Work.m_Bkg.m_eImageType, CBkg::kImage);
        EXPECT_FALSE(designer->isEnabled());
        d->Preview().GetFrame()->grab();
        EXPECT_EQ(d->Preview().GetRenderCount(), renders + 1) << "the preview did not follow the radio";

        colors->click();
        EXPECT_EQ(d->m_Work.m_Bkg.m_eImageType, CBkg::kDesign);
        EXPECT_TRUE(designer->isEnabled());
        image->click();
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(static_cast<const CMissReg*>(spec.GetFilter())->m_Bkg.m_eImageType, CBkg::kImage);
    EXPECT_TRUE(boxes.messages.empty());
}
