// The palette grids of the effect dialogs: a click on a cell edits its
// colour through the colour dialog, crossed cells answer with a message.
#include <QApplication>
#include <QColorDialog>
#include <QComboBox>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "effects/ui/CharcoalSketchDlg.h"
#include "effects/ui/ColReductDlg.h"
#include "effects/ui/CrossStitchDlg.h"
#include "effects/ui/DitsiesDlg.h"
#include "effects/ui/EthnicDlg.h"
#include "effects/ui/PointilismDlg.h"
#include "effects/ui/PsycheDlg.h"
#include "effects/ui/WarpDlg.h"
#include "effects/ui/StubbleBrushDlg.h"
#include "effects/ui/TexturedDlg.h"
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

// A left-button double click on the widget at the point.
void DoubleClick(QWidget* widget, QPoint at)
{
    Press(widget, at);
    QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(at), widget->mapToGlobal(QPointF(at)), Qt::LeftButton,
                      Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &twice);
}

// The colour dialog answers with the colour.
void ChooseInColourDialog(QColor colour)
{
    WhenModalOpens<QColorDialog>([colour](QColorDialog* d) {
        d->setCurrentColor(colour);
        d->accept();
    });
}

// Opens the dialog of Dlg, clicks cell `cell` of its root x root grid
// (frame frameId), answers the colour dialog and checks that OK gives the
// effect's palette the new colour.
template <class Dlg, class Effect>
void ExpectAClickEditsTheCell(int frameId, int root, int cell, COLORREF* (*palette)(Effect&))
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(Effect::kType, true);
    auto* effect = static_cast<Effect*>(spec.GetFilter());
    WhenModalOpens<Dlg>([&](Dlg* d) {
        QWidget* frame = d->Item(frameId);
        ChooseInColourDialog(QColor(11, 22, 33));
        Press(frame, CellCentre(frame, root, cell));
        EXPECT_EQ(palette(d->m_Work)[cell], RGB(11, 22, 33));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(palette(*effect)[cell], RGB(11, 22, 33));
    EXPECT_TRUE(boxes.messages.empty());
}

}  // namespace

TEST(PaletteGridDlgs, AClickOnACellEditsItsColour)
{
    ExpectAClickEditsTheCell<CCrossDlg, CCrossStitch>(CCrossDlg::IDC_COLORFRM, 5, 12,
                                                      [](CCrossStitch& e) { return e.m_Palette; });
    ExpectAClickEditsTheCell<CDitDlg, CDitsies>(CDitDlg::IDC_COLORFRM, 4, 15,
                                                [](CDitsies& e) { return e.m_Palette; });
    ExpectAClickEditsTheCell<CEthnicDlg, CEthnic>(CEthnicDlg::IDC_COLORFRM, 5, 6,
                                                  [](CEthnic& e) { return e.m_Palette; });
    ExpectAClickEditsTheCell<CPntDlg, CPointism>(CPntDlg::IDC_COLORFRM, 5, 20,
                                                 [](CPointism& e) { return e.m_Palette; });
    ExpectAClickEditsTheCell<CPsyDlg, CPsyche>(CPsyDlg::IDC_COLORFRM, 4, 5, [](CPsyche& e) { return e.m_Palette; });
    ExpectAClickEditsTheCell<CWarpDlg, CWarpPrint>(CWarpDlg::IDC_COLORFRM, 4, 3,
                                                   [](CWarpPrint& e) { return e.m_Palette; });
}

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

// Stubble Brush: a double click edits a cell (a single click does not);
// Grey and Colorful and the hint under the grid belong to the "From Palette"
// colour source.
TEST(PaletteGridDlgs, StubbleBrushEditsOnDoubleClickAndOffersPresetsForThePalette)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CStubbleBrush::kType, true);
    auto* effect = static_cast<CStubbleBrush*>(spec.GetFilter());

    WhenModalOpens<CCrayDlg>([&](CCrayDlg* d) {
        QWidget* frame = d->Item(CCrayDlg::IDC_COLORFRM);
        auto* grey = ItemOf<QPushButton>(d, CCrayDlg::IDC_GREY);
        EXPECT_FALSE(grey->isEnabled());
        EXPECT_EQ(ItemOf<QLabel>(d, CCrayDlg::IDC_GRID_LABEL)->text(), "");

        const COLORREF first = d->m_Work.m_Colors[7];
        Press(frame, CellCentre(frame, 6, 7));
        EXPECT_EQ(d->m_Work.m_Colors[7], first) << "a single click changes nothing";
        ChooseInColourDialog(QColor(1, 2, 3));
        DoubleClick(frame, CellCentre(frame, 6, 7));
        EXPECT_EQ(d->m_Work.m_Colors[7], RGB(1, 2, 3));

        auto* source = ItemOf<QComboBox>(d, CCrayDlg::IDC_COLSRC);
        source->setCurrentIndex(source->findText("From Palette"));
        emit source->activated(source->currentIndex());
        EXPECT_EQ(d->m_Work.m_eColSrc, CStubbleBrush::kFromPalette);
        EXPECT_TRUE(grey->isEnabled());
        EXPECT_EQ(ItemOf<QLabel>(d, CCrayDlg::IDC_GRID_LABEL)->text(), "Double click on color");
        grey->click();
        EXPECT_EQ(d->m_Work.m_Colors[0], RGB(0, 0, 0));
        EXPECT_EQ(d->m_Work.m_Colors[7], RGB(51, 51, 51));
        EXPECT_EQ(d->m_Work.m_Colors[35], RGB(255, 255, 255));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(effect->m_eColSrc, CStubbleBrush::kFromPalette);
    EXPECT_EQ(effect->m_Colors[7], RGB(51, 51, 51));
    EXPECT_TRUE(boxes.messages.empty());
}

// Textured: the texture list shows the shipped "Texture" pictures with the
// effect's one selected, a choice there names the texture, and a click on a
// cell of the 5 x 5 grid edits that crayon.
TEST(PaletteGridDlgs, TexturedChoosesTheTextureAndEditsCrayonsOnAClick)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CTextured::kType, true);
    auto* effect = static_cast<CTextured*>(spec.GetFilter());

    WhenModalOpens<CCrayonDlg>([&](CCrayonDlg* d) {
        auto* textures = ItemOf<QComboBox>(d, CCrayonDlg::IDC_TEXTURE);
        ASSERT_EQ(textures->count(), 3);
        EXPECT_EQ(textures->currentText(), "Texture-1");
        textures->setCurrentIndex(2);
        emit textures->activated(2);
        EXPECT_STREQ(d->m_Work.m_szTexture, "Texture-3");

        QWidget* frame = d->Item(CCrayonDlg::IDC_COLORFRM);
        ChooseInColourDialog(QColor(7, 8, 9));
        Press(frame, CellCentre(frame, 5, 24));
        EXPECT_EQ(d->m_Work.m_Palette[24], RGB(7, 8, 9));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_STREQ(effect->m_szTexture, "Texture-3");
    EXPECT_EQ(effect->m_Palette[24], RGB(7, 8, 9));
    EXPECT_TRUE(boxes.messages.empty());
}

// Charcoal Sketch lists the "Charcoal" textures only, with its own selected.
TEST(PaletteGridDlgs, CharcoalSketchListsTheCharcoalTextures)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CCharcoalSketch::kType, true);
    auto* effect = static_cast<CCharcoalSketch*>(spec.GetFilter());

    WhenModalOpens<CCharcoalSketchDlg>([&](CCharcoalSketchDlg* d) {
        auto* textures = ItemOf<QComboBox>(d, CCharcoalSketchDlg::IDC_TEXTURE);
        ASSERT_EQ(textures->count(), 2);
        EXPECT_EQ(textures->currentText(), "Charcoal-Type-I");
        textures->setCurrentIndex(1);
        emit textures->activated(1);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_STREQ(effect->m_szTexture, "Charcoal-Type-II");
    EXPECT_TRUE(boxes.messages.empty());
}

// Pointillism will not close while neither kind of dot would be drawn.
TEST(PaletteGridDlgs, PointillismNeedsSomeDots)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CPointism::kType, true);
    CPntDlg dialog(&spec);
    dialog.show();
    dialog.m_Work.m_iLineDotDen = 0;
    dialog.m_Work.m_iFillDotDen = 0;
    dialog.accept();
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_TRUE(boxes.Saw("Please select a line density or\nfill density greater than zero"));
    dialog.m_Work.m_iFillDotDen = 5;
    dialog.accept();
    EXPECT_FALSE(dialog.isVisible());
}
