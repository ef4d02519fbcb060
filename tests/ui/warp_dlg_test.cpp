// The Warp Print dialog's 4 x 4 palette grid: a single click on a cell edits
// that palette entry.
#include <QColorDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include "effects/ui/WarpDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(WarpDlg, AClickOnACellEditsItsPaletteEntry)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CWarpPrint::kType, true);
    auto* effect = static_cast<CWarpPrint*>(spec.GetFilter());

    WhenModalOpens<CWarpDlg>([&](CWarpDlg* d) {
        QWidget* frame = d->Item(CWarpDlg::IDC_COLORFRM);
        // The colour frame is cut into a 4 by 4 grid; cell n sits at column n % 4 and row n / 4,
        // so cell 6 is column 2, row 1.
        const int cw = frame->width() / 4;
        const int ch = frame->height() / 4;
        // Cell 6 (yellow) at column 2, row 1.
        EXPECT_EQ(frame->grab().toImage().pixelColor(2 * cw + cw / 2, ch + ch / 2), QColor(255, 255, 0));
        // The colour dialog hook must be in place before the press, which opens the dialog for the
        // cell.
        WhenModalOpens<QColorDialog>([](QColorDialog* c) {
            c->setCurrentColor(QColor(10, 20, 30));
            c->accept();
        });
        Press(frame, QPoint(2 * cw + cw / 2, ch + ch / 2));
        EXPECT_EQ(d->m_Work.m_Palette[6], RGB(10, 20, 30));
        // A second grab shows the cell already repainted in the new colour.
        EXPECT_EQ(frame->grab().toImage().pixelColor(2 * cw + cw / 2, ch + ch / 2), QColor(10, 20, 30));
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(effect->m_Palette[6], RGB(10, 20, 30));
    // Neighbouring entry 5 keeps its magenta, so only the pressed cell changed.
    EXPECT_EQ(effect->m_Palette[5], RGB(255, 0, 255));
    EXPECT_TRUE(boxes.messages.empty());
}
