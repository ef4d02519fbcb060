// The image quality dialog's level checks and large-image question, the
// vector options' clamped border, the properties texts, and small dialogs
// wide enough for their titles.
#include <memory>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QStyle>

#include <gtest/gtest.h>

#include "app/AppDialogs.h"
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
    // Level 3 is outside the accepted range: showing the dialog reports it and resets the level to
    // 1, Normal.
    dlg.m_iLevel = 3;
    dlg.show();
    ASSERT_EQ(messages.messages.size(), 1u);
    EXPECT_EQ(messages.messages[0].text, "DDE:Bad AA level=3");
    EXPECT_EQ(dlg.m_iLevel, 1);
    EXPECT_TRUE(ItemOf<QRadioButton>(&dlg, CAASetDlg::kNormal)->isChecked());
    SaveScreenshot(&dlg, "quality_dlg");
    // The radio buttons write m_iLevel directly: High gives 2.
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
    // Level 4 asks at 1024 x 768 but not at 1000 x 700, and level 2 does not ask even at 4000 x
    // 3000.
    for (const Case& c : {Case{4, 1024, 768, true}, Case{4, 1000, 700, false}, Case{2, 4000, 3000, false}}) {
        // Every question is answered No, so a dialog that asks is not accepted and stays visible.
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
    // The order matters: 60 follows 50 and leaves 50, so the value ends at 50 whether 60 is
    // clamped or rejected; 12.5 shows that fractions are kept.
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
    // 40 characters are given, but the label shows only the first 32.
    dlg.m_csOriginal = std::string(40, 'o');
    dlg.m_csSavedAs = "Not saved";
    dlg.m_csPlace = "Image 2 of 3";
    dlg.show();
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kEffect)->text(), "Sepia");
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kOriginal)->text(), QString(32, 'o'));
    EXPECT_EQ(ItemOf<QLabel>(&dlg, CProps::kPlace)->text(), "Image 2 of 3");
    SaveScreenshot(&dlg, "properties_dlg");
}

TEST(SmallDialogs, AreWideEnoughForTheirWholeTitle)
{
    FakeUiServices services;
    // The title as a window manager draws it, bold, beside the window's
    // icon and its close, minimise and maximise buttons.
    QFont titleFont = QApplication::font("QMdiSubWindowTitleBar");
    titleFont.setBold(true);
    // Four title-bar heights make room for the icon and the three window buttons.
    const int buttons = 4 * QApplication::style()->pixelMetric(QStyle::PM_TitleBarHeight);
    auto props = std::make_unique<CProps>();
    // What the Image Properties command gives for a small original.
    props->m_csEffect = "Sepia";
    props->m_csPixels = "64 by 48";
    props->m_csBytes = "9Kbytes";
    props->m_csOriginal = "Beach";
    props->m_csSavedAs = "(unsaved)";
    props->m_csPlace = "This is the original image";
    // Base-class pointers let every dialog be checked in the same way; the filled-in properties
    // dialog is moved into the array.
    std::unique_ptr<QDialog> dialogs[] = {std::move(props), std::make_unique<CAboutDlg>(),
                                          std::make_unique<COptions>(), std::make_unique<CAASetDlg>(),
                                          std::make_unique<CVecOpDlg>()};
    for (const auto& dialog : dialogs) {
        dialog->show();
        const QString title = dialog->windowTitle();
        // frameGeometry includes the window frame, so the whole drawn width is compared with the
        // title and buttons.
        EXPECT_GE(dialog->frameGeometry().width(), QFontMetrics(titleFont).horizontalAdvance(title) + buttons)
            << title.toStdString();
        if (qobject_cast<CProps*>(dialog.get()))
            SaveScreenshot(dialog.get(), "properties_dlg_title");
    }
}
