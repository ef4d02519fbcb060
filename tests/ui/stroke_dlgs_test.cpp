// The dialogs of the stroke effects that check their settings on OK, and
// the Explosion dialog's preview click and enabling.
#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include "effects/ui/ExplodeDlg.h"
#include "effects/ui/FleavesDlg.h"
#include "effects/ui/RoughSketchDlg.h"
#include "effects/ui/SwarmDlg.h"
#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(StrokeDlgs, RoughSketchRefusesToCloseWithoutStrokes)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CRoughSketch::kType, true);
    WhenModalOpens<CCharDlg>([&boxes](CCharDlg* d) {
        // Both counts are written straight into the working copy; the refusal below and the final
        // 0 and 5 on the filter show that accept checks and saves m_Work.
        d->m_Work.m_iStrokes0 = 0;
        d->m_Work.m_iStrokes1 = 0;
        d->accept();
        ASSERT_EQ(boxes.messages.size(), 1u);
        EXPECT_EQ(boxes.messages[0].text, "You need at least some strokes!");
        // A refused accept leaves the dialog open, so a second accept can follow inside the same
        // callback; the single recorded message shows that the second one passes.
        EXPECT_TRUE(d->isVisible());
        d->m_Work.m_iStrokes1 = 5;
        d->accept();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* sketch = static_cast<const CRoughSketch*>(spec.GetFilter());
    EXPECT_EQ(sketch->m_iStrokes0, 0);
    EXPECT_EQ(sketch->m_iStrokes1, 5);
}

TEST(StrokeDlgs, SwarmAndFallenLeavesWantOneOfTheirThreeFlags)
{
    struct Case {
        int type;
        const char* message;
    } cases[] = {
        {CSwarm::kType, "Choose at least one of:\nAngle, Intensity, Size"},
        {CFleaves::kType, "You should choose at least one of\nPiling, Shading, Angling"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        MessageRecorder boxes;
        FakeUiServices services;
        CFilSpec spec;
        spec.SetFilter(c.type, true);
        // Clicks only the ticked boxes, since a click toggles and would tick an unticked one. OK
        // must then be refused with the effect's own message, after which the first listed box is
        // ticked again and OK is clicked.
        const auto untickAll = [&boxes, &c](CTableDialog* d, std::initializer_list<int> boxIds) {
            for (int id : boxIds)
                if (auto* box = ItemOf<QCheckBox>(d, id); box->isChecked())
                    box->click();
            ItemOf<QPushButton>(d, IDOK)->click();
            ASSERT_EQ(boxes.messages.size(), 1u);
            EXPECT_EQ(boxes.messages[0].text, c.message);
            EXPECT_TRUE(d->isVisible());
            ItemOf<QCheckBox>(d, *boxIds.begin())->click();
            ItemOf<QPushButton>(d, IDOK)->click();
        };
        if (c.type == CSwarm::kType)
            WhenModalOpens<CSwarmDlg>([&](CSwarmDlg* d) {
                untickAll(d, {CSwarmDlg::IDC_SIZE, CSwarmDlg::IDC_INTENSITY, CSwarmDlg::IDC_ANGLE});
            });
        else
            WhenModalOpens<CFlevsDlg>([&](CFlevsDlg* d) {
                untickAll(d, {CFlevsDlg::IDC_SHADING, CFlevsDlg::IDC_PILING, CFlevsDlg::IDC_ANGLING});
            });
        ASSERT_TRUE(spec.DoChangeParamsDlg());
        // The first id passed to untickAll is the only flag left on: size for Swarm, shading for
        // Fallen Leaves.
        if (c.type == CSwarm::kType) {
            const auto* swarm = static_cast<const CSwarm*>(spec.GetFilter());
            EXPECT_TRUE(swarm->m_bSize && !swarm->m_bIntensity && !swarm->m_bAngle);
        } else {
            const auto* leaves = static_cast<const CFleaves*>(spec.GetFilter());
            EXPECT_TRUE(leaves->m_bShading && !leaves->m_bPiling && !leaves->m_bAngling);
        }
    }
}

TEST(StrokeDlgs, ExplosionClicksMoveTheCentreAndImageColoursGreyTheButtons)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CExplode::kType, true);
    // The dialog is built and shown directly rather than through DoChangeParamsDlg, so the test
    // can use its preview without a modal callback and closes it with reject.
    CExpDlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change explosion center");
    // grab makes the frame paint, so the picture rectangle is laid out before the press at its top
    // left corner.
    preview.GetFrame()->grab();
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.left, r.top));
    // The top left corner reads as x -1 and y 1, so the explosion centre keeps y pointing up.
    EXPECT_DOUBLE_EQ(dialog.m_Work.m_colCenter.x, -1.0);
    EXPECT_DOUBLE_EQ(dialog.m_Work.m_colCenter.y, 1.0);

    auto* start = ItemOf<QPushButton>(&dialog, CExpDlg::IDC_START_COLOR);
    auto* end = ItemOf<QPushButton>(&dialog, CExpDlg::IDC_END_COLOR);
    // Both ends start out taking their colours from the image, so both buttons are disabled;
    // unticking the end box enables only the end button.
    EXPECT_FALSE(start->isEnabled());
    EXPECT_FALSE(end->isEnabled());
    ItemOf<QCheckBox>(&dialog, CExpDlg::IDC_END_FROM_IMAGE)->click();
    EXPECT_FALSE(dialog.m_Work.m_bEndIsImage);
    EXPECT_FALSE(start->isEnabled());
    EXPECT_TRUE(end->isEnabled());
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
