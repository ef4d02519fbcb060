// The dialogs of a sequence: the overview, the effect chooser and the image
// quality; and screenshots of the main window with a sequence, the overview
// and the chooser.
#include <QDir>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>

#include "app/AppDialogs.h"
#include "app/OvDlg.h"
#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "engine/ui/EffectDlg.h"
#include "ui/SequenceTestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Text of the label with the given id, read by cast to QLabel.
QString TextOf(const QWidget* dialog, int id) { return ItemOf<QLabel>(dialog, id)->text(); }

// The colour the overview painted at (x, y) of its picture area.
QColor AreaPixel(COvDlgWindow& window, int x, int y)
{
    // grab paints the picture area again, so each pixel read reflects the overview's current
    // entry.
    QWidget* area = GetDlgItem(&window, COvDlg::kPictureArea);
    return area->grab().toImage().pixelColor(x, y);
}

void SaveShot(QWidget* widget, const char* name)
{
    // mkpath creates the folder if it is missing. A failed save is reported, not ignored.
    QDir().mkpath("screenshots");
    EXPECT_TRUE(widget->grab().save(QString("screenshots/%1.png").arg(name)));
}

}  // namespace

TEST(SequenceOverview, KeepsUpTo27ThumbnailsOfLongerSide100)
{
    MessageRecorder messages;
    COvDlg overview;
    EXPECT_EQ(overview.GetCurrent(), -1);
    const CDADC wide(1000, 500, RGB(10, 20, 30));
    // The first thumbnail goes to index 0. Its longer side is scaled to 100, so 1000 x 500 becomes
    // 100 x 50.
    EXPECT_EQ(overview.AddToThumbnails(&wide, "LongerThanEight"), 0);
    EXPECT_EQ(overview.GetThumbnail(0)->GetSize(), SIZE(100, 50));
    // Labels keep their first eight characters: "LongerThanEight" becomes "LongerTh".
    EXPECT_EQ(overview.GetLabel(0), "LongerTh");
    const CDADC tall(30, 60, RGB(1, 2, 3));
    // Fills indices 1 to 26, so the count reaches kMaxSequenceEntries (27).
    for (int i = 1; i < kMaxSequenceEntries; ++i)
        EXPECT_EQ(overview.AddToThumbnails(&tall, "x"), i);
    // A tall 30 x 60 picture scales to 50 x 100: the longer side is 100 here too.
    EXPECT_EQ(overview.GetThumbnail(5)->GetSize(), SIZE(50, 100));
    // A 28th thumbnail is refused. The call returns 0, an overflow message names the limit, and
    // the count stays 27.
    EXPECT_EQ(overview.AddToThumbnails(&tall, "x"), 0);
    EXPECT_TRUE(messages.Saw("COvDlg::AddToThumbnails,\nImage overflow (max images = 27)"));
    EXPECT_EQ(overview.GetCount(), kMaxSequenceEntries);

    // Of the two removals the count drops by one only, from 27 to 26. The call at 0 records a
    // message with the index and the total.
    overview.RemoveThumbnailAt(0);
    EXPECT_TRUE(messages.Saw("COvDlg::RemoveThumbnailAt(0), (27 images total)"));
    overview.RemoveThumbnailAt(3);
    EXPECT_EQ(overview.GetCount(), kMaxSequenceEntries - 1);
    // An index past the end is clamped to the last entry: with 26 entries, 40 becomes 25.
    overview.SetCurrent(40);
    EXPECT_EQ(overview.GetCurrent(), kMaxSequenceEntries - 2);
}

TEST(SequenceOverview, ShowsFiveCellsAroundTheCurrentEntryAndClosesOnAClickedOne)
{
    MessageRecorder messages;
    COvDlg overview;
    const COLORREF colours[] = {RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(0, 255, 255),
                                RGB(255, 0, 255)};
    const char* labels[] = {"Original", "Sepia", "Blur", "Glow", "Net"};
    for (int i = 0; i < 3; ++i) {
        const CDADC picture(200, 100, colours[i]);
        overview.AddToThumbnails(&picture, labels[i]);
    }
    // Three entries with current 0. The five cells show entries -2 to 2, so the first two cells
    // have nothing to show.
    overview.SetCurrent(0);
    COvDlgWindow window(overview);
    window.show();
    // Cells -2 and -1 are black and empty; the middle shows entry 0.
    const int side = COvDlgWindow::kCellSide;
    // Cell 0 is black. The offset of 2 is the border before the first cell.
    EXPECT_EQ(AreaPixel(window, 2 + side / 2, 2 + side / 2), QColor(Qt::black));
    // A pixel near the top-left corner of the middle cell and one of the next cell have different
    // colours: (200, 240, 200) and (10, 100, 10).
    EXPECT_EQ(AreaPixel(window, 2 + 2 * side + 3, 2 + 3), QColor(200, 240, 200));
    // The middle cell shows entry 0 in red, and cell 4 shows entry 2 in yellow.
    EXPECT_EQ(AreaPixel(window, 2 + 2 * side + side / 2, 2 + side / 2), QColor(255, 0, 0));
    EXPECT_EQ(AreaPixel(window, 2 + 3 * side + 3, 2 + 3), QColor(10, 100, 10));
    EXPECT_EQ(AreaPixel(window, 2 + 4 * side + side / 2, 2 + side / 2), QColor(255, 255, 0));
    // An empty cell shows no number. The middle shows "0", and the cell after it shows entry 1's
    // label.
    EXPECT_EQ(TextOf(&window, COvDlg::kFirstNumber), "");
    EXPECT_EQ(TextOf(&window, COvDlg::kFirstNumber + 2), "0");
    EXPECT_EQ(TextOf(&window, COvDlg::kFirstLabel + 3), "Sepia");

    // "<<" at the first and ">>" at the last change nothing; keys move too.
    window.GoBack();
    // GoBack on entry 0 changes nothing. GoLast then moves to 2, where GoForward changes nothing.
    EXPECT_EQ(overview.GetCurrent(), 0);
    window.GoLast();
    window.GoForward();
    EXPECT_EQ(overview.GetCurrent(), 2);
    QKeyEvent left(QEvent::KeyPress, Qt::Key_Left, Qt::NoModifier);
    // The Left key, sent to the OK button, moves back one entry. The labels shift with it, so
    // entry 1 is now in the middle.
    QApplication::sendEvent(GetDlgItem(&window, IDOK), &left);
    EXPECT_EQ(overview.GetCurrent(), 1);
    EXPECT_EQ(TextOf(&window, COvDlg::kFirstLabel + 2), "Sepia");

    // A black cell does nothing; entry 2 (right of the middle) is picked.
    window.ClickAt(2 + 4 * side + side / 2, 2 + side / 2);
    // With current 1, cell 4 would hold entry 3, which does not exist. That cell is black, and
    // clicking it leaves the dialog open.
    EXPECT_TRUE(window.isVisible());
    // Cell 3 holds entry 2. Clicking it makes entry 2 current and accepts the dialog.
    window.ClickAt(2 + 3 * side + side / 2, 2 + side / 2);
    EXPECT_EQ(overview.GetCurrent(), 2);
    EXPECT_EQ(window.result(), QDialog::Accepted);
    EXPECT_TRUE(messages.messages.empty());
}

TEST(EffectChooser, OpensOnTheGivenFilterSpecWithFifteenExamplesOfEveryBuiltEffect)
{
    MessageRecorder messages;
    // The size given here is taken as the thumbnail size of the example pictures.
    FakeUiServices services(SIZE(120, 80));
    CChFilPIDlg chooser;
    chooser.m_FilSpec.SetFilter(kSepiaType, false);
    chooser.m_FilSpec.SetSeed(4242);
    chooser.m_FilSpec.m_MixSpec.m_eMixGeom = MIX_EVEN;
    // A copy of the spec as given, to compare with example 0.
    const CFilSpec given = chooser.m_FilSpec;
    chooser.show();

    // Only built effects are listed, in catalogue order, vector ones with (V).
    QListWidget* list = chooser.GetList();
    // Exactly one row for each registered filter class.
    ASSERT_EQ(list->count(), CountRegisteredFilterClasses());
    int previous = -1;
    for (int i = 0; i < list->count(); ++i) {
        // "(V)" is removed to find the row in EffectTable. Rows that rise strictly along the list
        // prove the list follows catalogue order.
        const int row = FindEffectRowByName(list->item(i)->text().remove("(V)").toUtf8().constData());
        ASSERT_GT(row, previous) << list->item(i)->text().toStdString();
        // The "(V)" suffix appears exactly for effects with vector output.
        EXPECT_EQ(list->item(i)->text().endsWith("(V)"), EffectTable[row].bVectorOutput);
        EXPECT_EQ(chooser.ListPositionOf(row), i);
        // Every example of an effect has that effect's type.
        for (int k = 0; k < CChFilPIDlg::kExamples; ++k)
            EXPECT_EQ(chooser.GetExample(row, k)->GetFilterType(), EffectTable[row].iType);
        previous = row;
    }
    // Zerev has examples only when its class is registered.
    EXPECT_EQ(chooser.GetExample(FindEffectRowByName("Zerev"), 0) != nullptr,
              IsFilterClassRegistered(EffectTable[FindEffectRowByName("Zerev")].iType));

    // Sepia selected, its example 0 the given filter spec.
    EXPECT_EQ(chooser.GetCurrentFilter(), GetFilterIndexFromType(kSepiaType));
    EXPECT_EQ(list->currentRow(), chooser.ListPositionOf(chooser.GetCurrentFilter()));
    // Example 0 of the selected effect carries the given seed, mix and filter. So the chooser
    // opens on the spec it was handed.
    const CFilSpec* first = chooser.GetExample(chooser.GetCurrentFilter(), 0);
    EXPECT_EQ(first->GetSeed(), 4242);
    EXPECT_EQ(first->m_MixSpec, given.m_MixSpec);
    EXPECT_TRUE(first->GetFilter()->IsEqual(given.GetFilter()));
    EXPECT_FALSE(ItemOf<QPushButton>(&chooser, CChFilPIDlg::kPrevExample)->isEnabled());

    // The example is drawn at the thumbnail's size when it is shown.
    GetDlgItem(&chooser, CChFilPIDlg::kExamplePicture)->grab();
    // The example picture exists only after the paint above. Its size is kPictureSide by 160.
    ASSERT_NE(chooser.GetExamplePicture(), nullptr);
    EXPECT_EQ(chooser.GetExamplePicture()->GetSize(), SIZE(CChFilPIDlg::kPictureSide, 160));

    // Stepping through the examples; Next is disabled on the last.
    for (int k = 1; k < CChFilPIDlg::kExamples; ++k)
        ItemOf<QPushButton>(&chooser, CChFilPIDlg::kNextExample)->click();
    // Fourteen Next clicks from example 0 reach example 14, the last of fifteen.
    EXPECT_EQ(chooser.GetCurrentExample(), 14);
    EXPECT_FALSE(ItemOf<QPushButton>(&chooser, CChFilPIDlg::kNextExample)->isEnabled());
    // The chooser's own spec takes the seed of the example on show.
    EXPECT_EQ(chooser.m_FilSpec.GetSeed(), chooser.GetExample(chooser.GetCurrentFilter(), 14)->GetSeed());
    ItemOf<QPushButton>(&chooser, CChFilPIDlg::kPrevExample)->click();
    EXPECT_EQ(chooser.GetCurrentExample(), 13);
    EXPECT_TRUE(ItemOf<QPushButton>(&chooser, CChFilPIDlg::kNextExample)->isEnabled());

    // Fine tune: OK in the settings dialog ends the chooser with OK.
    ModalAnswerer<CEffectDlg> settings([](CEffectDlg* dialog) { dialog->accept(); });
    // Fine tune opens CEffectDlg. The answerer accepts it, and that acceptance also ends the
    // chooser with Accepted.
    ItemOf<QPushButton>(&chooser, CChFilPIDlg::kFineTune)->click();
    EXPECT_EQ(settings.answered, 1);
    EXPECT_EQ(chooser.result(), QDialog::Accepted);
    EXPECT_FALSE(chooser.m_FilSpec.VaristDecidesFilterParams());
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}

using SequenceScreens = SequenceFixture;

TEST_F(SequenceScreens, ScreenshotsOfASequenceItsOverviewAndTheChooser)
{
    CMainFrame* frame = Start();
    // Opens a 360 x 240 picture for the main window's screenshot.
    CVaristFilterDoc* doc = Open("Harbour.bmp", 360, 240);
    ASSERT_NE(doc, nullptr);
    doc->m_FilSpec.SetFilter(kSepiaType, false);
    // Three Sepia entries that differ only in mix geometry, so the shots show different pictures.
    for (int geometry : {MIX_OFF, MIX_LEFT_RIGHT, MIX_CIRCULAR_VIGNETTE}) {
        doc->m_FilSpec.m_MixSpec.m_eMixGeom = geometry;
        Generate(doc);
    }
    // Back from entry 3 shows entry 2. The title then reads "#2 of 3" at 100 percent.
    ASSERT_TRUE(frame->ExecuteCommand(ID_BACK));
    QApplication::processEvents();
    EXPECT_EQ(doc->GetTitle(), "Harbour, (Sepia), #2 of 3[100%]");
    SaveShot(frame, "sequence_main_window");

    COvDlg& overview = doc->m_OvDlg;
    // The overview centres on its current entry, so it is set to the document's before the window
    // is built.
    overview.SetCurrent(doc->m_iCurrImage);
    COvDlgWindow window(overview, frame);
    window.show();
    QApplication::processEvents();
    SaveShot(&window, "sequence_overview");
    // The overview over the main window, as the user sees it.
    QPixmap both = frame->grab();
    // Draws the overview centred over the main window's grab into one picture.
    QPainter painter(&both);
    painter.drawPixmap((both.width() - window.width()) / 2, (both.height() - window.height()) / 2, window.grab());
    painter.end();
    EXPECT_TRUE(both.save("screenshots/sequence_with_overview.png"));

    // chooserAction runs when the choose command opens the chooser. It is set before that command
    // is executed.
    chooserAction = [](CChFilPIDlg* chooser) {
        SaveShot(chooser, "effect_chooser");
        // Another effect's third example.
        chooser->GetList()->setCurrentRow(0);
        // Row 0 selects the first listed effect. Two Next steps then show its third example.
        chooser->OnNextExample();
        chooser->OnNextExample();
        SaveShot(chooser, "effect_chooser_first_effect");
        chooser->reject();
    };
    // The overview window is closed before the command opens the chooser.
    window.close();
    ASSERT_TRUE(frame->ExecuteCommand(ID_CHOOSE_EFFECT));
    // The chooser already opened once when the picture was opened, so this is its second answer.
    EXPECT_EQ(chooser.answered, 2);  // the first when the picture opened
    // Original plus three entries. The rejected chooser adds none.
    EXPECT_EQ(doc->GetEntryCount(), 4);
    EXPECT_TRUE(messages.messages.empty()) << messages.messages.front().text;
}
