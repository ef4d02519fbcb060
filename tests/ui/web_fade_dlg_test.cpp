/*
 * Tests the Web Fade dialog: how it previews a filter spec that does not mix, and what OK and
 * Cancel leave on the spec. It also checks how the hex edit, the colour dialog and a drag from the
 * pick area each set the fade colour while keeping the swatch and hex text in step. Helpers build
 * the spec, send raw mouse events to the dialog and locate controls. A subclass replaces the
 * screen colour read so that the drag gets known colours.
 */
#include "effects/ui/WebFadeDlg.h"

#include <QColorDialog>
#include <QComboBox>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

constexpr COLORREF kGreen = RGB(0, 255, 0);
constexpr COLORREF kWhite = RGB(255, 255, 255);

// Builds a fader spec with the given mix geometry and a fixed seed of 5, returned by value so that
// each test gets its own.
CFilSpec FaderSpec(int geometry)
{
    CFilSpec spec;
    spec.SetFilter(CWebFade::kType, true);
    spec.m_MixSpec.m_eMixGeom = geometry;
    spec.SetSeed(5);
    return spec;
}

CWebFade& FaderOf(CFilSpec& spec) { return *static_cast<CWebFade*>(spec.GetFilter()); }

QLineEdit* HexEdit(CFadeDlg* d) { return ItemOf<QLineEdit>(d, CFadeDlg::IDC_HEX_EDIT); }

// The mouse as the user moves it over the dialog (positions in the
// dialog's coordinates).
void SendMouse(CFadeDlg* d, QEvent::Type type, QPoint at)
{
    // During press and move the left button counts as held; on release no button is held anymore,
    // as Qt reports for a real release.
    const Qt::MouseButtons held = type == QEvent::MouseButtonRelease ? Qt::NoButton : Qt::LeftButton;
    QMouseEvent event(type, at, d->mapToGlobal(at), Qt::LeftButton, held, Qt::NoModifier);
    // Sent straight to the dialog itself, not to the child under the point, so the dialog's own
    // mouse handlers see every event.
    QApplication::sendEvent(d, &event);
}

QPoint CentreOf(CFadeDlg* d, int id)
{
    QWidget* item = GetDlgItem(d, id);
    // Maps the item's centre into dialog coordinates, the frame that SendMouse expects.
    return item->mapTo(d, item->rect().center());
}

}  // namespace

TEST(WebFadeDlg, AFilterSpecThatDoesNotMixIsPreviewedThroughAVignetteWhichOnlyOkKeeps)
{
    MessageRecorder boxes;
    FakeUiServices services;
    // The same checks run for Cancel and then for OK, each on a fresh MIX_OFF spec, with one
    // recorder and one set of fake services serving both.
    for (bool ok : {false, true}) {
        SCOPED_TRACE(ok ? "OK" : "Cancel");
        CFilSpec spec = FaderSpec(MIX_OFF);
        WhenModalOpens<CFadeDlg>([ok](CFadeDlg* d) {
            const CMixSpec& mix = d->Preview().GetMixSpec();
            EXPECT_EQ(mix.m_eMixGeom, MIX_ELLIPTICAL_VIGNETTE);
            EXPECT_EQ(mix.m_iSharp, 70);
            EXPECT_EQ(mix.m_iMargin, 40);
            EXPECT_EQ(ItemOf<QComboBox>(d, d->Preview().m_iMixListId)->currentText(), "Elliptical Vignette");
            SaveScreenshot(d, "web_fader_dialog");
            ok ? d->accept() : d->reject();
        });
        EXPECT_EQ(spec.DoChangeParamsDlg(), ok);
        EXPECT_EQ(spec.m_MixSpec.m_eMixGeom, ok ? MIX_ELLIPTICAL_VIGNETTE : MIX_OFF);
        // Cancel leaves the spec's own mix, with sharpness and margin of 50; OK adopts the 70 and
        // 40 that the vignette preview used.
        EXPECT_EQ(spec.m_MixSpec.m_iSharp, ok ? 70 : 50);
        EXPECT_EQ(spec.m_MixSpec.m_iMargin, ok ? 40 : 50);
        // OK also sets the once-only keep-seed flag and clears the effect's automatic parameters,
        // which stay set on Cancel.
        EXPECT_EQ(spec.m_bKeepSeedOnce, ok);
        EXPECT_EQ(FaderOf(spec).m_bAutoParams, !ok);
    }

    // A filter spec that mixes keeps its own mix.
    CFilSpec even = FaderSpec(MIX_EVEN);
    // A spec that already mixes evenly is previewed and kept with its own geometry.
    WhenModalOpens<CFadeDlg>([](CFadeDlg* d) {
        EXPECT_EQ(d->Preview().GetMixSpec().m_eMixGeom, MIX_EVEN);
        d->accept();
    });
    EXPECT_TRUE(even.DoChangeParamsDlg());
    EXPECT_EQ(even.m_MixSpec.m_eMixGeom, MIX_EVEN);
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(WebFadeDlg, TheHexTextSetsTheColourWhenLeftAndOnOk)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = FaderSpec(MIX_EVEN);
    WhenModalOpens<CFadeDlg>([](CFadeDlg* d) {
        EXPECT_EQ(HexEdit(d)->text(), "FFFFFF");
        EXPECT_EQ(HexEdit(d)->maxLength(), CFadeDlg::kHexEditChars);
        const struct {
            const char* text;
            COLORREF colour;
        } cases[] = {
            {"00FF00", kGreen}, {"#00ff00", kGreen}, {" 00 FF 00", kGreen},
            {"", kWhite},       {"1000000", kWhite}, {"#FF0000", RGB(255, 0, 0)},
        };
        for (const auto& c : cases) {
            SCOPED_TRACE(c.text);
            // Each case starts from a colour that no case expects, so a white result comes from
            // the dialog rejecting the text rather than from a leftover value.
            d->m_Work.m_colFade = RGB(1, 2, 3);
            TypeText(HexEdit(d), c.text);
            EXPECT_EQ(d->m_Work.m_colFade, RGB(1, 2, 3)) << "typing alone sets nothing";
            // Leaving the edit applies the text: a # prefix, lower case and spaces are accepted,
            // while an empty text or seven digits give white.
            LeaveEdit(HexEdit(d));
            EXPECT_EQ(d->m_Work.m_colFade, c.colour);
            EXPECT_EQ(GetDlgItemColor(d, CFadeDlg::IDC_SWATCH), c.colour);
        }
        // OK reads what was typed without leaving the box.
        TypeText(HexEdit(d), "0000FF");
        d->accept();
    });
    EXPECT_TRUE(spec.DoChangeParamsDlg());
    EXPECT_EQ(FaderOf(spec).m_colFade, RGB(0, 0, 255));
    EXPECT_FALSE(FaderOf(spec).m_bAutoParams);
}

TEST(WebFadeDlg, TheColourDialogRefreshesTheHexText)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = FaderSpec(MIX_EVEN);
    WhenModalOpens<CFadeDlg>([](CFadeDlg* d) {
        WhenModalOpens<QColorDialog>([](QColorDialog* colours) {
            colours->setCurrentColor(QColor(255, 128, 0));
            colours->accept();
        });
        ItemOf<QPushButton>(d, CFadeDlg::IDC_CHOOSE)->click();
        EXPECT_EQ(d->m_Work.m_colFade, RGB(255, 128, 0));
        // The hex text is rewritten as six upper-case digits from the chosen colour.
        EXPECT_EQ(HexEdit(d)->text(), "FF8000");
        d->reject();
    });
    EXPECT_FALSE(spec.DoChangeParamsDlg());
    EXPECT_EQ(FaderOf(spec).m_colFade, kWhite) << "Cancel keeps the colour";
}

namespace {

// The fader's dialog on a screen whose colours the test gives.
class CScriptedScreenFadeDlg : public CFadeDlg {
public:
    explicit CScriptedScreenFadeDlg(CFilSpec* spec) : CFadeDlg(spec) {}
    // Counts every read. Points with a negative global x go to the real screen read; all others
    // get screenColour and a null result, and no message follows.
    const char* ReadScreenColor(const QPoint& globalPos, COLORREF* colour) const override
    {
        ++reads;
        if (globalPos.x() < 0)
            return CFadeDlg::ReadScreenColor(globalPos, colour);
        *colour = screenColour;
        return nullptr;
    }
    COLORREF screenColour = RGB(0, 0, 0);
    // mutable because ReadScreenColor is const.
    mutable int reads = 0;
};

}  // namespace

TEST(WebFadeDlg, DraggingFromThePickAreaPicksTheScreensColourUntilReleased)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec = FaderSpec(MIX_EVEN);
    CScriptedScreenFadeDlg d(&spec);
    d.show();
    const QPoint pickArea = CentreOf(&d, CFadeDlg::IDC_PICK_AREA);
    const QPoint elsewhere(2, 2);
    d.screenColour = RGB(12, 34, 56);

    // A press elsewhere starts nothing.
    SendMouse(&d, QEvent::MouseButtonPress, elsewhere);
    SendMouse(&d, QEvent::MouseMove, elsewhere);
    SendMouse(&d, QEvent::MouseButtonRelease, elsewhere);
    EXPECT_FALSE(d.IsPicking());
    // No read happens at all while no drag from the pick area is active.
    EXPECT_EQ(d.reads, 0);
    EXPECT_EQ(d.m_Work.m_colFade, kWhite);

    SendMouse(&d, QEvent::MouseButtonPress, pickArea);
    EXPECT_TRUE(d.IsPicking());
    // The press only starts picking; the move away from the pick area is what reads the scripted
    // colour.
    SendMouse(&d, QEvent::MouseMove, elsewhere);
    EXPECT_EQ(d.m_Work.m_colFade, RGB(12, 34, 56));
    EXPECT_EQ(GetDlgItemColor(&d, CFadeDlg::IDC_SWATCH), RGB(12, 34, 56));
    // 12, 34 and 56 are 0C, 22 and 38 in hex.
    EXPECT_EQ(HexEdit(&d)->text(), "0C2238");
    d.screenColour = kGreen;
    SendMouse(&d, QEvent::MouseMove, elsewhere + QPoint(5, 0));
    EXPECT_EQ(HexEdit(&d)->text(), "00FF00");
    SendMouse(&d, QEvent::MouseButtonRelease, elsewhere);
    EXPECT_FALSE(d.IsPicking());
    d.screenColour = RGB(1, 2, 3);
    SendMouse(&d, QEvent::MouseMove, elsewhere);
    EXPECT_EQ(d.m_Work.m_colFade, kGreen) << "released: no more picking";

    // Off every screen: white, one message, and the drag ends.
    SendMouse(&d, QEvent::MouseButtonPress, pickArea);
    // This point maps far off every screen, and its negative global x sends the read to the real
    // base method, which fails.
    const QPoint nowhere = d.mapFromGlobal(QPoint(-100000, -100000));
    SendMouse(&d, QEvent::MouseMove, nowhere);
    // The second move adds no message, so the failure has already ended the drag.
    SendMouse(&d, QEvent::MouseMove, nowhere);
    EXPECT_FALSE(d.IsPicking());
    EXPECT_EQ(d.m_Work.m_colFade, kWhite);
    ASSERT_EQ(boxes.messages.size(), 1u);
    EXPECT_EQ(boxes.messages[0].text, "Could not create screen DC");
    d.reject();
    // Reject keeps the spec's white, even though the drag changed the working copy.
    EXPECT_EQ(FaderOf(spec).m_colFade, kWhite);
}
