// The image-open dialog's preview panel: the picture and its facts for an
// image, empty texts for anything else, and the remembered show-preview box.
#include <fstream>

#include <QCheckBox>
#include <QLabel>

#include <gtest/gtest.h>

#include "app/OpenImageDlg.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

QString TextOf(const QWidget* dlg, int id) { return ItemOf<QLabel>(dlg, id)->text(); }

std::vector<QString> Facts(const QWidget* dlg)
{
    return {TextOf(dlg, CBmpDialog::kWidthText), TextOf(dlg, CBmpDialog::kHeightText),
            TextOf(dlg, CBmpDialog::kColorsText), TextOf(dlg, CBmpDialog::kSizeText)};
}

const std::vector<QString> kNoFacts{"", "", "", ""};

}  // namespace

TEST(BmpDialog, ASmallImageShowsItsPictureAndFactsAndOtherFilesShowNothing)
{
    FakeUiServices services;
    MessageRecorder messages;
    TempDir dir;
    CDADC image(SIZE(64, 48));
    PaintPhotoLike(image);
    ASSERT_TRUE(image.WriteBmpFile(dir.file("small.bmp").c_str()));  // 54 + 48 x 192 = 9270 bytes
    std::ofstream(dir.file("notes.txt")) << "not a picture";
    std::ofstream(dir.file("broken.png")) << "not a png either";

    CBmpDialog::s_bShowPreview = true;
    CBmpDialog dlg(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
    dlg.show();
    dlg.OnSelectionChanged(QString::fromStdString(dir.file("small.bmp")));
    EXPECT_EQ(Facts(&dlg), (std::vector<QString>{"Width: 64 pixels", "Height: 48 pixels", "Colors: 16 millions",
                                                 "Size: 9 Kb"}));
    ASSERT_EQ(dlg.PreviewImage().size(), QSize(64, 48));
    EXPECT_EQ(dlg.PreviewImage().pixelColor(5, 7), ToQColor(image.m_pDC->GetPixel(5, 7)));
    SaveScreenshot(&dlg, "open_image_dlg");

    for (const std::string& other : {dir.file("notes.txt"), dir.file("broken.png"), dir.path().string()}) {
        dlg.OnSelectionChanged(QString::fromStdString(other));
        EXPECT_EQ(Facts(&dlg), kNoFacts) << other;
        EXPECT_TRUE(dlg.PreviewImage().isNull()) << other;
    }
    // No message box for files that are not pictures.
    EXPECT_TRUE(messages.messages.empty()) << messages.messages[0].text;
}

TEST(BmpDialog, ThePreviewFillsTheWidthOfAWidePictureAndTheHeightOfASquareOne)
{
    const QRect area(10, 20, 200, 200);
    EXPECT_EQ(CBmpDialog::PreviewRect(QSize(640, 480), area), QRect(10, 45, 200, 150));
    EXPECT_EQ(CBmpDialog::PreviewRect(QSize(50, 50), area), QRect(10, 20, 200, 200));
    EXPECT_EQ(CBmpDialog::PreviewRect(QSize(100, 400), area), QRect(85, 20, 50, 200));
}

TEST(BmpDialog, UncheckingShowPreviewClearsThePanelAndIsRememberedByTheNextDialog)
{
    FakeUiServices services;
    TempDir dir;
    CDADC image(SIZE(30, 20));
    ASSERT_TRUE(image.WriteBmpFile(dir.file("a.bmp").c_str()));
    CBmpDialog::s_bShowPreview = true;
    {
        CBmpDialog dlg(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
        dlg.OnSelectionChanged(QString::fromStdString(dir.file("a.bmp")));
        EXPECT_FALSE(dlg.PreviewImage().isNull());
        ItemOf<QCheckBox>(&dlg, CBmpDialog::kShowPreview)->click();
        EXPECT_TRUE(dlg.PreviewImage().isNull());
        EXPECT_EQ(Facts(&dlg), kNoFacts);
        dlg.OnSelectionChanged(QString::fromStdString(dir.file("a.bmp")));
        EXPECT_TRUE(dlg.PreviewImage().isNull());
    }
    CBmpDialog again(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
    EXPECT_FALSE(ItemOf<QCheckBox>(&again, CBmpDialog::kShowPreview)->isChecked());
    again.OnSelectionChanged(QString::fromStdString(dir.file("a.bmp")));
    ItemOf<QCheckBox>(&again, CBmpDialog::kShowPreview)->click();  // checking previews the current file at once
    EXPECT_EQ(TextOf(&again, CBmpDialog::kWidthText), "Width: 30 pixels");
    CBmpDialog::s_bShowPreview = true;
}
