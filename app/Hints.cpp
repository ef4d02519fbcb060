/*
 * Shows the beginner's hints. Each HintRow pairs a text with a tip picture number, and RunHint
 * turns one row into a modal CHelpDlg and waits until the user closes it. ShowImageHint picks a
 * row by how many images have been made, and ShowCtrlZHint always shows the one fixed row.
 */
#include "app/Hints.h"

#include <QLabel>
#include <QPainter>

#include "app/TipPictures.h"

const HintRow kImageHints[3] = {
    {"Now you have created your first image you can use the F7 key to create another image (or use the single "
     "lightning bolt icon)",
     237},
    {"Now you have 2 images in the sequence, use the cursor keys to see the images your created previously, or use "
     "the icons show above.",
     275},
    {"Now you have 3 images try the sequence overview dialog by clicking on the icon in the tool bar (see the copy "
     "shown above this message).",
     277},
};

const HintRow kCtrlZHint = {
    "Control-Z and Control-Y are not used in Varistel. You can use the sequence overview dialog (see the toolbar "
    "icon) to move among the images you have created.\nAlternatively use the back and forward cursor keys on your "
    "keyboard or in the toolbar",
    277};

namespace {

constexpr int kPictureAreaWidth = 360;
constexpr int kPictureAreaHeight = 96;

void RunHint(const HintRow& hint, QWidget* parent)
{
    // exec blocks until the dialog closes, so a hint is gone before the caller goes on.
    CHelpDlg dlg(hint.text, hint.picture, parent);
    dlg.exec();
}

}  // namespace

CHelpDlg::CHelpDlg(const char* text, int picture, QWidget* parent)
    : CTableDialog(parent), m_csText(text ? text : ""), m_iPicture(picture)
{
    setWindowTitle("Some extra help");
    BuildControls({
        ctl::Preview(kPicture, kPictureAreaWidth, kPictureAreaHeight),
        ctl::Text(kText, ""),
    });
    // The picture is painted on each repaint from m_iPicture, and is centred in the fixed preview
    // area.
    if (auto* area = qobject_cast<CPaintArea*>(Item(kPicture)))
        area->SetPainter([this](QPainter& painter, const QRect& rect) {
            PaintPictureCentred(painter, rect, TipPicture(m_iPicture));
        });
    if (auto* label = qobject_cast<QLabel*>(Item(kText))) {
        label->setWordWrap(true);
        // The label is as wide as the picture area, so the text wraps into a column under the
        // picture.
        label->setFixedWidth(kPictureAreaWidth);
        label->setText(QString::fromStdString(m_csText));
    }
    AddButtonBox(false);
    // The dialog is closed only by its remaining button.
    if (QWidget* cancel = Item(IDCANCEL))
        cancel->hide();
}

void ShowImageHint(int imagesMade, QWidget* parent)
{
    // The count selects the row: imagesMade 2 shows kImageHints[1], and 0 or 4 show nothing.
    if (imagesMade >= 1 && imagesMade <= 3)
        RunHint(kImageHints[imagesMade - 1], parent);
}

void ShowCtrlZHint(QWidget* parent) { RunHint(kCtrlZHint, parent); }
