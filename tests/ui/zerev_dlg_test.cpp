/*
 * Checks that the Zerev dialog shows a grey image background as the design choice, and that OK
 * stores the design unless the image radio was chosen, which also greys the select button.
 */
#include "effects/ui/ZerevDlg.h"

#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(ZerevDlg, OkKeepsThePictureOnlyWhenImageIsChosen)
{
    MessageRecorder boxes;
    FakeUiServices services;
    for (const bool chooseImage : {false, true}) {
        CFilSpec spec;
        spec.SetFilter(CZerev::kType, true);
        // Each pass starts from a fresh spec with a grey background, so the mapping is checked
        // both when the dialog is left alone and after choosing image.
        static_cast<CZerev*>(spec.GetFilter())->m_Bkg.m_eImageType = CBkg::kGreyImage;
        WhenModalOpens<CZerevDlg>([chooseImage](CZerevDlg* d) {
            EXPECT_TRUE(ItemOf<QRadioButton>(d, CZerevDlg::kBkgIds.colors)->isChecked()) << "grey shows as the design";
            if (chooseImage) {
                ItemOf<QRadioButton>(d, CZerevDlg::kBkgIds.image)->click();
                EXPECT_FALSE(ItemOf<QPushButton>(d, CZerevDlg::kBkgIds.select)->isEnabled());
            }
            ItemOf<QPushButton>(d, IDOK)->click();
        });
        ASSERT_TRUE(spec.DoChangeParamsDlg());
        EXPECT_EQ(static_cast<const CZerev*>(spec.GetFilter())->m_Bkg.m_eImageType,
                  chooseImage ? CBkg::kImage : CBkg::kDesign);
    }
}
