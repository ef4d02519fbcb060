// The standalone dialogs in their places: the splash then the tip of the day
// and the plug-in offer, the large-image offer and width cap, the graphics
// wizard on opening, the image properties and the beginner's hints.
#include <QPushButton>
#include <QSlider>

#include "app/GrafWizDlg.h"
#include "app/OpenImageDlg.h"
#include "app/PropertiesDlg.h"
#include "app/ResizeDlg.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

using WiringTest = SequenceFixture;

// The splash of a fresh start, run to its end.
void RunSplashToItsEnd()
{
    // Ticks the current splash until CSplashWnd::Current returns null, since the tip and the
    // plug-in offer only come once the splash has finished. The ASSERT only returns from this
    // helper.
    CSplashWnd* splash = CSplashWnd::Current();
    ASSERT_NE(splash, nullptr);
    while (CSplashWnd::Current())
        splash->OnTick();
}

}  // namespace

TEST_F(WiringTest, TheSplashIsFollowedByTheTipAndTheOnceOnlyPluginOffer)
{
    // A start with only the program name on the command line shows the splash, and the tip waits
    // until the splash ends.
    ASSERT_TRUE(app.InitInstance({"varistel"}));
    EXPECT_EQ(tips.answered, 0);
    RunSplashToItsEnd();
    EXPECT_EQ(tips.answered, 1);
    EXPECT_TRUE(messages.Saw("Install automatically now?"));
    EXPECT_TRUE(messages.Saw("'Install as plugin...' item in the OLVEX menu"));
    // The offer marks the plug-ins as installed. Afterwards the tip command brings only the tip.
    EXPECT_TRUE(app.m_bPluginsInstalled);

    // The tip command shows it again; the offer is not repeated.
    messages.messages.clear();
    EXPECT_TRUE(app.GetMainFrame()->ExecuteCommand(ID_TIP));
    EXPECT_EQ(tips.answered, 2);
    EXPECT_TRUE(messages.messages.empty());
}

TEST_F(WiringTest, AStartByTheHostProgramShowsNoTipAndNoOffer)
{
    ASSERT_TRUE(app.InitInstance({"varistel"}));
    // The host file is set after InitInstance but before the splash ends, so it is in place when
    // the splash finishes. With it set, neither the tip nor the offer appears.
    app.m_szHalvistaFile = "/tmp/host.BMP";
    RunSplashToItsEnd();
    EXPECT_EQ(tips.answered, 0);
    EXPECT_FALSE(messages.Saw("Install automatically now?"));
    app.m_szHalvistaFile.clear();
}

TEST_F(WiringTest, VeryLargeImagesAreOfferedAReductionAndCappedInWidth)
{
    Start();
    // The offer reduces: proportions locked (no lock box), no enlarging.
    ModalAnswerer<CResizeDlg> resize([](CResizeDlg* dialog) {
        // The reducing dialog keeps the proportions locked and cannot enlarge. Its width slider
        // tops out at 3000, the width of the only image that reaches it.
        EXPECT_TRUE(dialog->m_bRestrict);
        EXPECT_TRUE(GetDlgItem(dialog, CResizeDlg::kLockCheck)->isHidden());
        EXPECT_EQ(ItemOf<QSlider>(dialog, CResizeDlg::kWidthSlider)->maximum(), 3000);
        dialog->accept();
    });
    struct Case {
        int w, h;
        bool askResize;
        int answer;
        SIZE expected;
    };
    // With the offer accepted at the dialog's own settings, 3000 by 1000 becomes 2100 by 700, and
    // declining keeps it as it is. Without the offer, 8600 by 200 is capped at 8500 wide: 200
    // times 8500/8600 is 197.7, which is kept as 197.
    const Case cases[] = {
        {3000, 1000, true, IDYES, SIZE(2100, 700)},
        {3000, 1000, true, IDNO, SIZE(3000, 1000)},
        {8600, 200, false, IDYES, SIZE(8500, 197)},
    };
    int n = 0;
    for (const Case& c : cases) {
        app.m_bAskResize = c.askResize;
        messages.answer = c.answer;
        messages.messages.clear();
        CVaristFilterDoc* doc = Open("big" + std::to_string(n++) + ".bmp", c.w, c.h);
        ASSERT_NE(doc, nullptr);
        const SIZE size = doc->GetDrawingCanvas()->GetSize();
        EXPECT_EQ(size.cx, c.expected.cx) << c.w;
        EXPECT_EQ(size.cy, c.expected.cy) << c.w;
        EXPECT_EQ(messages.Saw("The image is very large (3000 by 1000 pixels ="), c.askResize) << c.w;
    }
    // Only the case answered yes reaches the resize dialog.
    EXPECT_EQ(resize.answered, 1);
}

TEST_F(WiringTest, CancelInTheResizeDialogOrTheWizardAbandonsTheNewSequence)
{
    CMainFrame* frame = Start();
    messages.answer = IDYES;
    {
        ModalAnswerer<CResizeDlg> resize([](CResizeDlg* dialog) { dialog->reject(); });
        // A 2200-wide picture with a yes answer brings the resize dialog, and rejecting that
        // dialog abandons the open.
        EXPECT_EQ(Open("big.bmp", 2200, 100), nullptr);
        EXPECT_EQ(resize.answered, 1);
    }
    app.m_bWizOn = true;
    ModalAnswerer<CGrafWizStepDlg> wizard([](CGrafWizStepDlg* dialog) { dialog->reject(); });
    EXPECT_EQ(Open("small.bmp"), nullptr);
    EXPECT_EQ(wizard.answered, 1);
    // Neither abandoned open leaves a document active or a sequence open.
    EXPECT_EQ(frame->GetActiveDocument(), nullptr);
    EXPECT_EQ(app.GetOpenSequences(), 0);
}

TEST_F(WiringTest, ImagePropertiesDescribeTheEntryOnShow)
{
    CMainFrame* frame = Start();
    ASSERT_NE(Open("Beach.bmp", 64, 48), nullptr);
    std::vector<std::string> shown;
    ModalAnswerer<CProps> props([&](CProps* dialog) {
        shown = {dialog->m_csEffect,   dialog->m_csPixels,  dialog->m_csBytes,
                 dialog->m_csOriginal, dialog->m_csSavedAs, dialog->m_csPlace};
        dialog->accept();
    });
    EXPECT_TRUE(frame->ExecuteCommand(ID_IMAGE_PROPERTIES));
    ASSERT_EQ(props.answered, 1);
    EXPECT_EQ(shown[1], "64 by 48");
    // The size is shown in whole kilobytes and the original's name without its extension. An image
    // that was never saved is shown as unsaved.
    EXPECT_EQ(shown[2], "9Kbytes");
    EXPECT_EQ(shown[3], "Beach");
    EXPECT_EQ(shown[4], "(unsaved)");
    EXPECT_EQ(shown[5], "This is the original image");
}

TEST_F(WiringTest, TheFirstThreeImagesBringTheirHints)
{
    Start();
    chooserAction = PressApplyFilter;
    CVaristFilterDoc* doc = Open("Beach.bmp");
    ASSERT_NE(doc, nullptr);
    FinishRender();
    // The chooser is answered by applying a filter, and opening and rendering the first image
    // brings the first hint.
    EXPECT_EQ(hints.answered, 1);
    for (int i = 0; i < 3; ++i)
        Generate(doc);
    EXPECT_EQ(doc->m_iCurrImage, 4);
    // Three more images make four in all, but only the first three bring a hint, so the count
    // stops at 3.
    EXPECT_EQ(hints.answered, 3);
}

TEST_F(WiringTest, TheOpenDialogOffersTheSixFiltersFromReadextAndKeepsTheChosenOne)
{
    Start();
    const std::string png = sandbox.dir.file("shot.png");
    CDADC picture(SIZE(40, 30));
    ASSERT_TRUE(picture.WriteImageFile(png.c_str()));
    // Read extension 2 preselects the third filter. Choosing the fifth, index 4, is stored back as
    // the read extension.
    app.SetReadExt(2);
    QStringList offered;
    QString preselected;
    ModalAnswerer<CBmpDialog> open([&](CBmpDialog* dialog) {
        offered = dialog->nameFilters();
        preselected = dialog->selectedNameFilter();
        dialog->selectNameFilter(offered.value(4));
        dialog->selectFile(QString::fromStdString(png));
        dialog->accept();
    });
    ASSERT_TRUE(app.RealImportBmp(nullptr));
    ASSERT_EQ(offered.size(), 6);
    EXPECT_TRUE(offered[0].startsWith("Bitmap (*.BMP")) << offered[0].toStdString();
    EXPECT_TRUE(offered[5].startsWith("All Files (*.PNG")) << offered[5].toStdString();
    // None of the six filters offers a pattern for .jpeg.
    EXPECT_FALSE(offered.join(' ').contains("*.jpeg", Qt::CaseInsensitive));
    EXPECT_EQ(preselected, offered[2]);
    EXPECT_EQ(app.GetReadExt(), 4);
}
