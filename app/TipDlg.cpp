/*
 * Runs the tip-of-the-day dialog over the fixed table of 28 tips. The constructor builds a picture
 * area, a wrapped text line, the start-up check box and a Next button. ShowTip fills the text,
 * while the picture area's painter reads the same m_iTip on each repaint. RunTips hands the stored
 * count and flag in, and after OK hands back the index to open at next time along with the check
 * box's state. accept advances the index first, so the following opening starts one tip later.
 */
#include "app/TipDlg.h"

#include <QLabel>
#include <QPainter>

#include "app/TipPictures.h"

// Each row pairs a tip's text with the resource number TipPicture draws for it. Several tips share
// a number, and the row order is the order that Next and accept walk.
const TipRow kTips[kNumTips] = {
    {"Once you have an image in Varistel, the F7 key is an easy way to experiment and see what Varistel suggests",
     237},
    {"F7 makes a single image. F12 makes many new images. Its an easy way to experiment and see what Varistel can do.",
     264},
    {"There is a 60 second tutorial to quickly get you going.Push F1 now and search for Tutorial", 266},
    {"F11, or the V key, gives you vignettes of various types ", 267},
    {"F7 key is an easy way to experiment and see what Varistel suggests", 237},
    {"F12 will generate many variations with a single press.and is a great way to see what can be achieved", 264},
    {"Double click on an image to change the effect settings (or use the icon shown above or use the F9 key.)", 1668},
    {"The F1 function key gives you help", 266},
    {"F8 keeps the effect and the mixing the same, and experiments with the settings of the effect. (Like a feather "
     "tickling the effect settings)",
     246},
    {"F10 will copy and paste the current image to a new sequence. This is called Internal Copy and Paste", 263},
    {"Numeric keypad:  + zooms in  - zooms out ", 249},
    {"You can use Ctrl-W to return the image Window to its full Normal size after a zoom in or out. Or click on the "
     "Nicon in the toolbar.",
     250},
    {"Your current zoom setting is shown in the title bar of the window.", 1672},
    {"F1 gives you help on keyboard shortcuts. Use the index tab and look for 'shortcut' or 'keyboard'.", 266},
    {"Try the Magic Framer. Go to the start of a sequence and click on the icon or push the F key.", 251},
    {"The O key will take you back to your original image.", 269},
    {"The keyboard cursor keys will move you backwards and forwards among the images you have created.", 271},
    {"The L key will take you to the last image in the sequence.", 270},
    {"The F9 key lets you fine tune the effect's settings.", 1668},
    {"The E key will let you change the effect.", 1669},
    {"Right clicking the mouse on an image is a quick way of accessing Varistel commands", 240},
    {"Corvane Software makes other picture programs too. The Help menu tells you where to find them.", 240},
    {"The F9 key lets you change the 'filter properties'.", 1668},
    {"If you use a digital camera the Help menu has\nsome hints for you.", 240},
    {"If you want to leave the center of your image unchanged use F11 (the \"v\" icon or the V keyboard key)", 267},
    {"Increasing the image quality (IQ icon in toolbar) gets rid of jagged edges and lines", 240},
    {"The quick tutorials included in this package teach you 95% of all you need to know to use Varistel well. See "
     "the help file, push F1 now.",
     266},
    {"Quickly compare the original image with the last you have created using the O and L keys of the keyboard.",
     1671},
};

namespace {

// The picture area's size; the text label is fixed to the same width.
constexpr int kPictureAreaWidth = 360;
constexpr int kPictureAreaHeight = 96;

// A stored count may be anything a settings file held.
int TipIndexOf(int count)
{
    // C++ keeps the dividend's sign, so a negative stored count gives a negative remainder that is
    // moved back into range: -1 gives -1 and then 27, and 30 gives 2.
    const int index = count % kNumTips;
    return index < 0 ? index + kNumTips : index;
}

}  // namespace

// Any non-zero start-up flag is stored as 1, the value the check box and RunTips hand on.
CTipDlg::CTipDlg(int storedTipCount, int startupTips, QWidget* parent)
    : CTableDialog(parent), m_iTip(TipIndexOf(storedTipCount)), m_bStartup(startupTips ? 1 : 0)
{
    setWindowTitle("A Varistel Tip");
    BuildControls({
        ctl::Preview(kPicture, kPictureAreaWidth, kPictureAreaHeight),
        ctl::Text(kText, ""),
        ctl::Row(),
            ctl::Check(kStartup, "Show tips on startup", &m_bStartup),
            ctl::Button(kNextTip, "Next tip...", [this] { OnNextTip(); }),
        ctl::End(),
    });
    // The painter runs on every repaint and reads m_iTip then, so changing the index and calling
    // update() is enough to switch pictures; a number with no picture leaves the area white.
    if (auto* picture = qobject_cast<CPaintArea*>(Item(kPicture)))
        picture->SetPainter([this](QPainter& painter, const QRect& area) {
            PaintPictureCentred(painter, area, TipPicture(kTips[m_iTip].picture));
        });
    // A fixed width and at least four lines of height keep the dialog from changing shape between
    // short and long tips.
    if (auto* text = qobject_cast<QLabel*>(Item(kText))) {
        text->setWordWrap(true);
        text->setFixedWidth(kPictureAreaWidth);
        text->setMinimumHeight(4 * text->fontMetrics().height());
        text->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    AddButtonBox(false);
    // Only OK is left on show.
    if (QWidget* cancel = Item(IDCANCEL))
        cancel->hide();
    ShowTip();
}

// On any result but Accepted, false is returned and the caller's values stay untouched.
bool CTipDlg::RunTips(int* tipCount, int* startupTips, QWidget* parent)
{
    CTipDlg dlg(*tipCount, *startupTips, parent);
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *tipCount = dlg.m_iTip;
    *startupTips = dlg.m_bStartup;
    return true;
}

void CTipDlg::ShowTip()
{
    // Tips longer than kMaxTipChars are cut to that many bytes. The text goes in as a "%s"
    // argument, so a '%' in a tip is printed rather than read as a format.
    m_csTip = std::string(kTips[m_iTip].text).substr(0, kMaxTipChars);
    SetControlTxt(this, kText, "%s", m_csTip.c_str());
    update();
}

void CTipDlg::OnNextTip()
{
    // Wraps from the last tip, 27, back to 0.
    m_iTip = (m_iTip + 1) % kNumTips;
    ShowTip();
}

// The next opening starts with the tip after the one on show.
void CTipDlg::accept()
{
    // OK on tip 27 stores 0 for the next opening.
    m_iTip = (m_iTip + 1) % kNumTips;
    CTableDialog::accept();
}
