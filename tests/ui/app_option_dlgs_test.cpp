// The image quality dialog's level checks and large-image question, the
// vector options' clamped border and the properties texts.
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "app/PropertiesDlg.h"
#include "app/QualityDlg.h"
#include "app/VectorOptionsDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(AASetDlg, ABadLevelIsReportedAndStartsAtNormal)
{
    FakeUiServices services;
    MessageRecorder messages;
    CAASetDlg dlg;
    dlg.m_iLevel = 3;
    dlg.show();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "DDE:Bad AA level=3");
    EXPECT_EQ(dlg.m_iLevel, 1);
    EXPECT_TRUE(ItemOf<QRadioButton>(&dlg, CAASetDlg::kNormal)->isChecked());
    SaveScreenshot(&dlg, "quality_dlg");
    ItemOf<QRadioButton>(&dlg, CAASetDlg::kHigh)->click();
    EXPECT_EQ(dlg.m_iLevel, 2);
}

TEST(AASetDlg, OnlyTheLargestLevelOnALargeImageAsksBeforeOk)
{
    FakeUiServices services;
    struct Case {
        int level, width, height;
        bool asks;
    };
    for (const Case& c : {Case{4, 1024, 768, true}, Case{4, 1000, 700, false}, Case{2, 4000, 3000, false}}) {
        MessageRecorder messages(IDNO);
        CAASetDlg dlg;
        dlg.m_iLevel = c.level;
        dlg.m_iWidth = c.width;
        dlg.m_iHeight = c.height;
        dlg.show();
        dlg.accept();
        EXPECT_EQ(messages.messages.size(), c.asks ? 1u : 0u) << c.width;
        EXPECT_EQ(dlg.isVisible(), c.asks) << c.width;
        if (c.asks) {
            EXPECT_TRUE(messages.Saw("will occupy 36 MBytes of memory."));
        }
    }
}

TEST(VecOpDlg, TheBorderKeepsFiftyButNotSixty)
{
    FakeUiServices services;
    CVecOpDlg dlg;
    dlg.show();
    auto* edit = ItemOf<QLineEdit>(&dlg, CVecOpDlg::kBorderEdit);
    for (const auto& [typed, kept] : {std::pair{"50", 50.0}, std::pair{"60", 50.0}, std::pair{"12.5", 12.5}}) {
        TypeText(edit, typed);
        LeaveEdit(edit);
        EXPECT_DOUBLE_EQ(dlg.m_dBorderPercent, kept) << typed;
    }
    SaveScreenshot(&dlg, "vector_options_dlg");
}

TEST(Props, TheTextsAreShownAsGivenWithinTheirLengths)
{
    FakeUiServices services;
    CProps dlg;
    dlg.m_csEffect = "Sepia";
    dlg.m_csPixels = "640 x 480";
    dlg.m_csBytes = "921,654";
    dlg.m_csOriginal = std::string(40, 'o');
    dlg.m_csSavedAs = "Not saved";
    dlg.m_csPlace = "Image 2 of 3";
    dlg.show();
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kEffect)->text(), "Sepia");
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kOriginal)->text(), QString(32, 'o'));
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kPlace)->text(), "Image 2 of 3");
    SaveScreenshot(&dlg, "properties_dlg");
}
