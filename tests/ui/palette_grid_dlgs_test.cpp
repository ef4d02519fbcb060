// The palette grids of the effect dialogs: a click on a cell edits its
// colour through the colour dialog, crossed cells answer with a message.
#include <QColorDialog>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "effects/ui/ColReductDlg.h"
#include "engine/FilSpec.h"
#include "engine/ui/PaletteGridControl.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// The centre of cell i of a root x root grid in the frame's coordinates.
QPoint CellCentre(QWidget* frame, int root, int i)
{
    const int cw = frame->width() / root;
    const int ch = frame->height() / root;
    return QPoint((i % root) * cw + cw / 2, (i / root) * ch + ch / 2);
}

// The colour dialog answers with the colour.
void ChooseInColourDialog(QColor colour)
{
    WhenModalOpens<QColorDialog>([colour](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
}

}  // namespace

TEST(PaletteGridDlgs, ColorReductionEditsUsedCellsAndCrossesTheOthers)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CColReduct::kType, true);
    auto* effect = static_cast<CColReduct*>(spec.GetFilter());
    effect->m_iNumColors = 4;

    WhenModalOpens<CColReductDlg>([&](CColReductDlg* d) {
        QWidget* frame = d->Item(CColReductDlg::IDC_COLORFRM);
        // Cell 5 (blue) is beyond the count: crossed, through its corner.
        const QImage before = frame->grab().toImage();
        const int cw = frame->width() / 6;
        EXPECT_EQ(before.pixelColor(5 * cw + 2, 2), QColor(0, 0, 0));
        EXPECT_EQ(before.pixelColor(5 * cw + cw / 2, 2), QColor(0, 0, 255));
        EXPECT_EQ(before.pixelColor(2 * cw + 2, 2), QColor(128, 128, 128)) << "cell 2 is used: not crossed";

        Press(frame, CellCentre(frame, 6, 5));
        EXPECT_TRUE(boxes.Saw("Increase the number of colors to\nedit this color"));
        EXPECT_EQ(d->m_Work.m_Colors[5], RGB(0, 0, 255));

        ChooseInColourDialog(QColor(10, 20, 30));
        Press(frame, CellCentre(frame, 6, 3));
        EXPECT_EQ(d->m_Work.m_Colors[3], RGB(10, 20, 30));

        // More colours: cell 5 is no longer crossed and can be edited.
        DragSlider(ItemOf<QSlider>(d, CColReductDlg::IDC_NUMCOLORS_SLIDER), 6);
        ASSERT_EQ(d->m_Work.m_iNumColors, 6);
        EXPECT_EQ(frame->grab().toImage().pixelColor(5 * cw + 2, 2), QColor(0, 0, 255));
        ChooseInColourDialog(QColor(40, 50, 60));
        Press(frame, CellCentre(frame, 6, 5));
        EXPECT_EQ(d->m_Work.m_Colors[5], RGB(40, 50, 60));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(effect->m_Colors[3], RGB(10, 20, 30));
    EXPECT_EQ(effect->m_Colors[5], RGB(40, 50, 60));
    EXPECT_EQ(boxes.messages.size(), 1u);
}
