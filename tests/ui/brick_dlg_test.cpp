/*
 * Checks the brick wall dialog opened through EditWall, which writes the wall back only on OK. The
 * swatches and edits show the custom wall's colours and values. Each edit is clamped to its range,
 * the geometry slider and edit follow each other, and F1 opens the help contents.
 */
#include "engine/ui/BrickDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QSlider>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

CBrickWall CustomWall()
{
    CBrickWall wall;
    wall.m_BrickWidthPcent = 7.5;
    wall.m_GeomRegularity = 0.4;
    wall.m_ColorRegularity = 0.9;
    wall.m_BaseBrickColor = CBrickWall::kBrickColors[4];
    wall.m_BaseMortarColor = CBrickWall::kMortarColors[3];
    return wall;
}

QLineEdit* Edit(CBrickDlg* d, int id) { return ItemOf<QLineEdit>(d, id); }

}  // namespace

TEST(BrickDlg, ShowsTheWallClampsItsEditsAndOkWritesItBack)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CBrickWall wall = CustomWall();
    WhenModalOpens<CBrickDlg>([&services](CBrickDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Brick Wall Settings");
        EXPECT_EQ(GetDlgItemColor(d, CBrickDlg::IDC_BRICK_SWATCH), CBrickWall::kBrickColors[4]);
        EXPECT_EQ(GetDlgItemColor(d, CBrickDlg::IDC_MORTAR_SWATCH), CBrickWall::kMortarColors[3]);
        // Values show with two decimals, padded to six characters, so 7.5 appears as "  7.50".
        EXPECT_EQ(Edit(d, CBrickDlg::IDC_SIZE_EDIT)->text(), "  7.50");
        EXPECT_EQ(Edit(d, CBrickDlg::IDC_GEOM_EDIT)->maxLength(), 10);
        EXPECT_EQ(Edit(d, CBrickDlg::IDC_COLOR_REG_EDIT)->maxLength(), 12);
        EXPECT_EQ(Edit(d, CBrickDlg::IDC_SIZE_EDIT)->maxLength(), 12);

        struct Case {
            int edit;
            const char* typed;
            double CBrickWall::*field;
            double value;
        };
        // 30 is over the largest brick width and becomes kMaxBrickWidthPcent, 12 is kept, -3 is
        // raised to 0, and 0.25 is within range. Each value is checked after focus leaves its
        // edit.
        const Case cases[] = {
            {CBrickDlg::IDC_SIZE_EDIT, "30", &CBrickWall::m_BrickWidthPcent, CBrickWall::kMaxBrickWidthPcent},
            {CBrickDlg::IDC_SIZE_EDIT, "12", &CBrickWall::m_BrickWidthPcent, 12.0},
            {CBrickDlg::IDC_GEOM_EDIT, "-3", &CBrickWall::m_GeomRegularity, 0.0},
            {CBrickDlg::IDC_COLOR_REG_EDIT, "0.25", &CBrickWall::m_ColorRegularity, 0.25},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(c.typed);
            TypeText(Edit(d, c.edit), c.typed);
            LeaveEdit(Edit(d, c.edit));
            EXPECT_DOUBLE_EQ(d->m_Wall.*c.field, c.value);
        }
        // The geometry slider at its maximum means a regularity of 1.0, and the edit is updated to
        // match.
        DragSlider(ItemOf<QSlider>(d, CBrickDlg::IDC_GEOM_SLIDER), ItemOf<QSlider>(d, CBrickDlg::IDC_GEOM_SLIDER)->maximum());
        EXPECT_DOUBLE_EQ(d->m_Wall.m_GeomRegularity, 1.0);
        EXPECT_EQ(Edit(d, CBrickDlg::IDC_GEOM_EDIT)->text(), "  1.00");

        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(d, &f1);
        ASSERT_EQ(services.helpTopics.size(), 1u);
        // F1 opens the help contents rather than a topic for this dialog.
        EXPECT_EQ(services.helpTopics[0], FakeUiServices::kContents);
        SaveScreenshot(d, "brick_wall");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(CBrickDlg::EditWall(&wall));
    EXPECT_DOUBLE_EQ(wall.m_BrickWidthPcent, 12.0);
    EXPECT_DOUBLE_EQ(wall.m_GeomRegularity, 1.0);
    EXPECT_DOUBLE_EQ(wall.m_ColorRegularity, 0.25);
    EXPECT_EQ(wall.m_BaseMortarColor, CBrickWall::kMortarColors[3]);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(BrickDlg, CancelLeavesTheWallAsItWas)
{
    CBrickWall wall = CustomWall();
    WhenModalOpens<CBrickDlg>([](CBrickDlg* d) {
        TypeText(Edit(d, CBrickDlg::IDC_SIZE_EDIT), "19");
        LeaveEdit(Edit(d, CBrickDlg::IDC_SIZE_EDIT));
        EXPECT_DOUBLE_EQ(d->m_Wall.m_BrickWidthPcent, 19.0);
        ItemOf<QPushButton>(d, IDCANCEL)->click();
    });
    // Cancel returns false and leaves the wall equal to a fresh CustomWall, even though the
    // dialog's copy had changed to 19.
    EXPECT_FALSE(CBrickDlg::EditWall(&wall));
    EXPECT_TRUE(wall == CustomWall());
    // A null wall makes EditWall return false.
    EXPECT_FALSE(CBrickDlg::EditWall(nullptr));
}
