// The image-open dialog's preview panel: the picture and its facts for an
// image, empty texts for anything else, and the remembered show-preview box;
// the open and save dialogs show their file list's columns whole.
#include <algorithm>
#include <fstream>

#include <QCheckBox>
#include <QFileSystemModel>
#include <QHeaderView>
#include <QLabel>
#include <QStyle>
#include <QTreeView>

#include <gtest/gtest.h>

#include "app/FileDialogs.h"
#include "app/OpenImageDlg.h"
#include "support/TestSupport.h"
#include "ui/AppTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Finds the dialog's label with the given id and returns its text.
QString TextOf(const QWidget* dlg, int id) { return ItemOf<QLabel>(dlg, id)->text(); }

// The facts come in the order width, height, colours and size, the same length and order as
// kNoFacts.
std::vector<QString> Facts(const QWidget* dlg)
{
    return {TextOf(dlg, CBmpDialog::kWidthText), TextOf(dlg, CBmpDialog::kHeightText),
            TextOf(dlg, CBmpDialog::kColorsText), TextOf(dlg, CBmpDialog::kSizeText)};
}

const std::vector<QString> kNoFacts{"", "", "", ""};

// A folder of pictures with long names, dates and sizes of some digits.
void FillPictureFolder(const TempDir& dir)
{
    // Three files of 30011 bytes each, one each of jpg, bmp and png, so both an all-pictures
    // filter and a jpg-only filter list something.
    for (const char* name : {"Seaside at dusk with boats.jpg", "Portrait of grandmother.bmp", "Garden.png"})
        std::ofstream(dir.file(name)) << std::string(30011, 'x');
}

// The file list's Size, Type and Date columns, once the folder's files of
// the chosen type are listed, are as wide as their titles and every entry
// need and lie within the list's visible width.
void ExpectFileColumnsWhole(QFileDialog* dialog, const char* which, int files)
{
    auto* list = dialog->findChild<QTreeView*>();
    ASSERT_NE(list, nullptr) << which;
    auto* model = qobject_cast<QFileSystemModel*>(list->model());
    ASSERT_NE(model, nullptr) << which;
    // QFileSystemModel lists a folder asynchronously, so the loop waits until exactly `files` rows
    // exist; the extra processEvents then lets pending layout work run before any width is read.
    ASSERT_TRUE(PumpEventsUntil([&] { return model->rowCount(list->rootIndex()) == files; })) << which;
    QApplication::processEvents();
    const QHeaderView* header = list->header();
    // A cell elides what does not fit between its text margins.
    const int margins = 2 * (list->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, list) + 1);
    // In QFileSystemModel, columns 1 to 3 are Size, Type and Date Modified; column 0, the name, is
    // not checked.
    for (int column = 1; column <= 3; ++column) {
        const std::string title = model->headerData(column, Qt::Horizontal).toString().toStdString();
        const int width = header->sectionSize(column);
        EXPECT_FALSE(header->isSectionHidden(column)) << which << ' ' << title;
        // The needed width starts at the header's own hint for the title and grows to the widest
        // cell text plus its margins.
        int needed = header->sectionSizeHint(column);
        for (int row = 0; row < files; ++row) {
            const QString text = model->index(row, column, list->rootIndex()).data().toString();
            needed = std::max(needed, list->fontMetrics().horizontalAdvance(text) + margins);
        }
        EXPECT_GE(width, needed) << which << ' ' << title;
        // The column's right edge must lie inside the viewport, so no part of it is scrolled out
        // of sight.
        EXPECT_LE(header->sectionViewportPosition(column) + width, list->viewport()->width()) << which << ' ' << title;
    }
}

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

    // s_bShowPreview is static and shared by every dialog, so it is set here whatever an earlier
    // test left.
    CBmpDialog::s_bShowPreview = true;
    CBmpDialog dlg(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
    dlg.show();
    // The selection slot is called directly with the path, as the dialog would call it when a file
    // is picked.
    dlg.OnSelectionChanged(QString::fromStdString(dir.file("small.bmp")));
    // The 9270-byte file divided by 1024 is about 9.05, shown as "9 Kb".
    EXPECT_EQ(Facts(&dlg), (std::vector<QString>{"Width: 64 pixels", "Height: 48 pixels", "Colors: 16 millions",
                                                 "Size: 9 Kb"}));
    ASSERT_EQ(dlg.PreviewImage().size(), QSize(64, 48));
    // The preview keeps the picture's own 64 x 48 pixels, so a single pixel can be compared with
    // the source.
    EXPECT_EQ(dlg.PreviewImage().pixelColor(5, 7), ToQColor(image.m_pDC->GetPixel(5, 7)));
    SaveScreenshot(&dlg, "open_image_dlg");

    // A text file, a png that cannot be decoded and the folder itself must each clear the facts
    // and the picture.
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
    // 640 x 480 scaled to a width of 200 becomes 200 x 150, centred vertically at 20 + (200 - 150)
    // / 2 = 45.
    EXPECT_EQ(CBmpDialog::PreviewRect(QSize(640, 480), area), QRect(10, 45, 200, 150));
    EXPECT_EQ(CBmpDialog::PreviewRect(QSize(50, 50), area), QRect(10, 20, 200, 200));
    // 100 x 400 scaled to a height of 200 becomes 50 x 200, centred horizontally at 10 + (200 -
    // 50) / 2 = 85.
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
        // Unchecking clears the panel at once, and a later selection in the same dialog stays
        // empty.
        ItemOf<QCheckBox>(&dlg, CBmpDialog::kShowPreview)->click();
        EXPECT_TRUE(dlg.PreviewImage().isNull());
        EXPECT_EQ(Facts(&dlg), kNoFacts);
        dlg.OnSelectionChanged(QString::fromStdString(dir.file("a.bmp")));
        EXPECT_TRUE(dlg.PreviewImage().isNull());
    }
    // This dialog is built after the first one is gone, so its unchecked box can only come from
    // the remembered static.
    CBmpDialog again(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
    EXPECT_FALSE(ItemOf<QCheckBox>(&again, CBmpDialog::kShowPreview)->isChecked());
    again.OnSelectionChanged(QString::fromStdString(dir.file("a.bmp")));
    // Checking the box previews the file that is already selected, without a new selection.
    ItemOf<QCheckBox>(&again, CBmpDialog::kShowPreview)->click();  // checking previews the current file at once
    EXPECT_EQ(TextOf(&again, CBmpDialog::kWidthText), "Width: 30 pixels");
    // The static is restored so that later tests start with previews on.
    CBmpDialog::s_bShowPreview = true;
}

TEST(FileDialogs, TheOpenAndSaveDialogsShowTheSizeTypeAndDateColumnsWhole)
{
    FakeUiServices services;
    TempDir dir;
    FillPictureFolder(dir);
    {
        CBmpDialog open(true, nullptr, dir.path().string().c_str(), CBmpDialog::kImageFilter);
        // The last name filter lists all three pictures.
        open.selectNameFilter(open.nameFilters().last());  // all pictures
        open.show();
        ExpectFileColumnsWhole(&open, "open", 3);
        SaveScreenshot(&open, "open_image_dlg_columns");
    }
    int seen = 0;
    // The dialog opened modally inside AskForFile is handled here; rejecting it makes AskForFile
    // return an empty name.
    WhenModalOpens<QFileDialog>([&](QFileDialog* save) {
        ++seen;
        ExpectFileColumnsWhole(save, "save", 1);
        SaveScreenshot(save, "save_image_dlg_columns");
        save->reject();
    });
    CFileDialogRequest request;
    request.title = "Save image";
    request.save = true;
    request.folder = dir.path().string();
    request.proposedName = "Seaside";
    // The filter uses pipe-separated pairs; the first one, *.JPG, is selected, so the list shows
    // only the jpg file, hence 1.
    request.filter = "Jpeg (*.JPG)|*.JPG|Bitmap (*.BMP)|*.BMP|";
    EXPECT_EQ(AskForFile(nullptr, request), "");
    // A count of 1 proves that the column check ran, and ran once.
    EXPECT_EQ(seen, 1);
}
