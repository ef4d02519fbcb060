/*
 * Opens the CCapPhoto settings dialog through its filter spec and drives it as a user would. It
 * checks that the stored single-byte caption shows as the matching Unicode text, types a new
 * caption, picks the last font and clicks the preview's top-left corner. After OK the effect must
 * hold the typed caption, the chosen face name and a position of -1 across and 1 up, with no
 * message box shown.
 */
#include "effects/ui/CapPhotoDlg.h"

#include <cstring>

#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

TEST(CapPhotoDlg, CaptionFontAndAClickOnThePreviewReachTheEffect)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(CCapPhoto::kType, true);
    auto* start = static_cast<CCapPhoto*>(spec.GetFilter());
    std::strcpy(start->m_szCaption, "Caf\xe9 at noon");
    std::string chosenFace;
    WhenModalOpens<CCapPhotoDlg>([&chosenFace](CCapPhotoDlg* d) {
        auto* caption = ItemOf<QLineEdit>(d, CCapPhotoDlg::IDC_CAPTION);
        EXPECT_EQ(caption->text(), QString::fromUtf8("Caf\u00e9 at noon"));
        EXPECT_EQ(caption->maxLength(), CCapPhoto::kCaptionChars);
        TypeText(caption, QString::fromUtf8("Na\u00efve day"));
        // The edit box limits input to kCaptionChars, and the typed text goes back into
        // m_szCaption as single-byte characters.
        EXPECT_STREQ(d->m_Work.m_szCaption, "Na\xefve day");

        auto* fonts = ItemOf<QComboBox>(d, CCapPhotoDlg::IDC_FONT);
        ASSERT_GT(fonts->count(), 0);
        const int last = fonts->count() - 1;
        fonts->setCurrentIndex(last);
        // setCurrentIndex alone is no user choice, so activated is emitted by hand to make the
        // dialog take the font.
        emit fonts->activated(last);
        chosenFace = fonts->itemText(last).toStdString();

        CPrevControl& preview = d->Preview();
        EXPECT_EQ(preview.GetTitle(), "Click on image to position text");
        // Grabbing the frame renders the preview before its picture rectangle is read and clicked.
        preview.GetFrame()->grab();
        const RECT r = preview.GetPictureRect();
        Press(preview.GetFrame(), QPoint(r.left, r.top));
        // The picture's left edge maps to -1 and its top edge to +1, so the vertical position
        // grows upwards.
        EXPECT_NEAR(d->RealPairOf(CCapPhotoDlg::IDC_XPOS_EDIT)->GetVal(), -1.0, 1e-9);
        EXPECT_NEAR(d->RealPairOf(CCapPhotoDlg::IDC_YPOS_EDIT)->GetVal(), 1.0, 1e-9);
        ItemOf<QPushButton>(d, IDOK)->click();
    });
    ASSERT_TRUE(spec.DoChangeParamsDlg());
    const auto* photo = static_cast<const CCapPhoto*>(spec.GetFilter());
    EXPECT_STREQ(photo->m_szCaption, "Na\xefve day");
    EXPECT_EQ(photo->m_szFaceName, chosenFace);
    EXPECT_DOUBLE_EQ(photo->m_Posx, -1.0);
    EXPECT_DOUBLE_EQ(photo->m_Posy, 1.0);
    EXPECT_TRUE(boxes.messages.empty());
}
