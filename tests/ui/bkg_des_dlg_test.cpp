/*
 * Checks the background designer in its two modes. Through EditDesign, OK copies the dialog's
 * m_Bkg back to the caller and Cancel leaves the caller's design untouched. In new-image mode the
 * dialog also asks for a size. Each geometry radio sits at IDC_GEOMETRY_FIRST plus the geometry
 * value, and choosing one enables only the controls that geometry uses. Edits are clamped as they
 * are typed, and a press in the sample moves the centre.
 */
#include "engine/ui/BkgDesDlg.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

#include <gtest/gtest.h>

#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Two distinct colours make a swap visible, and the ripple of 10 shows in its edit as " 10.00".
CBkg LeftRightDesign()
{
    CBkg design;
    design.m_Geom = CBkg::kLeftRight;
    design.m_Col1 = RGB(200, 30, 30);
    design.m_Col2 = RGB(20, 40, 220);
    design.m_RippleFreq = 10.0;
    design.m_DegsAngle = 30.0;
    design.m_Center = CVec(0.5, 0.5, 0.0);
    return design;
}

void ChooseGeometry(CBkgDesDlg* d, int geometry)
{
    ItemOf<QRadioButton>(d, CBkgDesDlg::IDC_GEOMETRY_FIRST + geometry)->click();
}

// isVisibleTo is judged within the dialog itself, so it gives an answer even before the dialog is
// on screen.
bool Shown(CBkgDesDlg* d, int id)
{
    return GetDlgItem(d, id)->isVisibleTo(d);
}

}  // namespace

TEST(BkgDesDlg, EnablesByGeometryClampsTheRippleAndOkWritesTheDesignBack)
{
    MessageRecorder boxes;
    CBkg design = LeftRightDesign();
    WhenModalOpens<CBkgDesDlg>([](CBkgDesDlg* d) {
        EXPECT_EQ(d->windowTitle(), "Background designer");
        EXPECT_TRUE(Shown(d, CBkgDesDlg::IDC_HEADING));
        EXPECT_FALSE(Shown(d, CBkgDesDlg::IDC_SIZE_GROUP));
        EXPECT_TRUE(ItemOf<QRadioButton>(d, CBkgDesDlg::IDC_GEOMETRY_FIRST + 1)->isChecked());
        EXPECT_EQ(ItemOf<QLineEdit>(d, CBkgDesDlg::IDC_RIPPLE_EDIT)->text(), " 10.00");

        struct Case {
            int geometry;
            bool colour2AndRipple, angle, centreHint;
        };
        // Flat uses one colour and no ripple, circular and elliptical show the centre hint, and
        // only tilted uses the angle. Swap stays enabled in every geometry.
        for (const Case c : {Case{CBkg::kFlat, false, false, false}, Case{CBkg::kCircular, true, false, true},
                             Case{CBkg::kElliptical, true, false, true}, Case{CBkg::kTilted, true, true, false}}) {
            SCOPED_TRACE(c.geometry);
            ChooseGeometry(d, c.geometry);
            EXPECT_EQ(d->m_Bkg.m_Geom, c.geometry);
            EXPECT_EQ(GetDlgItem(d, CBkgDesDlg::IDC_COLOR2)->isEnabled(), c.colour2AndRipple);
            EXPECT_EQ(GetDlgItem(d, CBkgDesDlg::IDC_RIPPLE_SLIDER)->isEnabled(), c.colour2AndRipple);
            EXPECT_EQ(GetDlgItem(d, CBkgDesDlg::IDC_ANGLE_EDIT)->isEnabled(), c.angle);
            EXPECT_EQ(Shown(d, CBkgDesDlg::IDC_CENTER_HINT), c.centreHint);
            EXPECT_TRUE(GetDlgItem(d, CBkgDesDlg::IDC_SWAP)->isEnabled());
            // Disabled controls keep their values.
            EXPECT_EQ(ItemOf<QLineEdit>(d, CBkgDesDlg::IDC_RIPPLE_EDIT)->text(), " 10.00");
        }

        // 75 is above the ripple's range and is clamped to 50 as it is typed, without leaving the
        // edit.
        TypeText(ItemOf<QLineEdit>(d, CBkgDesDlg::IDC_RIPPLE_EDIT), "75");
        EXPECT_DOUBLE_EQ(d->m_Bkg.m_RippleFreq, 50.0);
        DragSlider(ItemOf<QSlider>(d, CBkgDesDlg::IDC_ANGLE_SLIDER), 2500);
        EXPECT_DOUBLE_EQ(d->m_Bkg.m_DegsAngle, -90.0);

        // Swap exchanges the two colours, so colour 1 now shows what was colour 2.
        ItemOf<QPushButton>(d, CBkgDesDlg::IDC_SWAP)->click();
        EXPECT_EQ(GetDlgItemColor(d, CBkgDesDlg::IDC_COLOR1_SWATCH), RGB(20, 40, 220));

        QWidget* sample = GetDlgItem(d, CBkgDesDlg::IDC_SAMPLE);
        // A press at the sample's top left corner moves the centre to 0,0.
        QMouseEvent press(QEvent::MouseButtonPress, QPointF(0, 0), sample->mapToGlobal(QPointF(0, 0)),
                          Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(sample, &press);
        EXPECT_EQ(d->m_Bkg.m_Center.x, 0.0);
        EXPECT_EQ(d->m_Bkg.m_Center.y, 0.0);
        SaveScreenshot(d, "background_designer");
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(CBkgDesDlg::EditDesign(&design));
    // Tilted, the last geometry chosen in the loop, is what OK writes back.
    EXPECT_EQ(design.m_Geom, CBkg::kTilted);
    EXPECT_EQ(design.m_Col1, RGB(20, 40, 220));
    EXPECT_EQ(design.m_Col2, RGB(200, 30, 30));
    EXPECT_DOUBLE_EQ(design.m_RippleFreq, 50.0);
    EXPECT_DOUBLE_EQ(design.m_DegsAngle, -90.0);
    EXPECT_EQ(design.m_Center.x, 0.0);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(BkgDesDlg, NewImageModeAsksForTheSizeAndCancelChangesNothing)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CBkgDesDlg dialog;
    dialog.m_Bkg = LeftRightDesign();
    // In new-image mode the same dialog has another title, hides the heading and shows the size
    // group.
    dialog.m_iMode = CBkgDesDlg::kNewGradientImage;
    WhenModalOpens<CBkgDesDlg>([&services](CBkgDesDlg* d) {
        EXPECT_EQ(d->windowTitle(), "New Gradient Image Parameters");
        EXPECT_FALSE(Shown(d, CBkgDesDlg::IDC_HEADING));
        EXPECT_TRUE(Shown(d, CBkgDesDlg::IDC_SIZE_GROUP));
        EXPECT_EQ(ItemOf<QLineEdit>(d, CBkgDesDlg::IDC_WIDTH_EDIT)->text(), "400");
        TypeText(ItemOf<QLineEdit>(d, CBkgDesDlg::IDC_HEIGHT_EDIT), "9000");
        // 9000 is clamped to kMaxImageSide as it is typed.
        EXPECT_EQ(d->m_iHeight, CBkgDesDlg::kMaxImageSide);

        QKeyEvent f1(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
        QApplication::sendEvent(d, &f1);
        ASSERT_EQ(services.helpTopics.size(), 1u);
        // F1 asks the help services for this dialog's own topic.
        EXPECT_EQ(services.helpTopics[0], "HIDD_BKG_DES_DLG");
        SaveScreenshot(d, "background_designer_new_image");
        ItemOf<QPushButton>(d, IDCANCEL)->click();
    });
    // Cancel makes exec return something other than Accepted.
    EXPECT_NE(dialog.exec(), QDialog::Accepted);

    // The effects' protocol: Cancel after a swap leaves the caller's design.
    CBkg design = LeftRightDesign();
    WhenModalOpens<CBkgDesDlg>([](CBkgDesDlg* d) {
        // The swap changes only the dialog's copy. Cancel discards that copy, and EditDesign
        // returns false.
        ItemOf<QPushButton>(d, CBkgDesDlg::IDC_SWAP)->click();
        ItemOf<QPushButton>(d, IDCANCEL)->click();
    });
    EXPECT_FALSE(CBkgDesDlg::EditDesign(&design));
    EXPECT_TRUE(design == LeftRightDesign());
    EXPECT_TRUE(boxes.messages.empty());
}
