// New sequences from the clipboard, from a background design and from the
// image on show (the Magic Framer).
#include <QClipboard>
#include <QGuiApplication>

#include "app/BorderDlg.h"
#include "app/ChildFrame.h"
#include "app/ClipboardImage.h"
#include "app/MainFrame.h"
#include "app/MultiImages.h"
#include "app/OndavoApp.h"
#include "app/ResizeDlg.h"
#include "app/VaristFilterDoc.h"
#include "app/VaristView.h"
#include "engine/ui/BkgDesDlg.h"
#include "imaging/Logger.h"
#include "imaging/PackedDib.h"
#include "imaging/Utils.h"
#include "imaging/VicImage.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// The border width in percent that the Magic Framer gives the copy it pastes.
constexpr double kFramerBorderPercent = 5.0;
// White in COLORREF order.
constexpr COLORREF kFramerBorderColour = 0xFFFFFF;

}  // namespace

// Takes ownership of dib and makes it a new sequence window. The window and its CVaristFilterDoc
// exist before the bitmap is set, so a refused bitmap means deleting the window again. The counter
// advances only on success: with m_iImageCounter at 3 the document is named Image3, and after a
// failure the next attempt is Image3 again.
CVaristDoc* COndavoApp::NewSequenceFromDib(std::unique_ptr<PackedDib> dib, double borderPercent, COLORREF borderColour,
                                           bool runChooser, bool askResize)
{
    if (!dib) {
        MsgBox("CNDPFD: Null dib handle");
        return nullptr;
    }
    if (!m_pMainFrame) {
        MsgBox("CNDPFD:Could not find ObjFil template");
        return nullptr;
    }
    CVarChildWnd* child = m_pMainFrame->CreateSequenceWindow(std::make_unique<CVaristFilterDoc>());
    CVaristDoc* doc = child->GetDocument();
    const std::string name = "Image" + std::to_string(m_iImageCounter);
    if (!doc->SetDocBitmap(std::move(dib), name.c_str(), true, borderPercent, borderColour, runChooser, askResize)) {
        gLogger.Log(0, "CNDPFD:Could not SetDocBitmap from clipboard");
        delete child;
        m_pMainFrame->UpdateCommandStates();
        return nullptr;
    }
    ++m_iImageCounter;
    ShowNewSequence(child);
    return doc;
}

// Refused while a filter thread runs. A pasted bitmap always goes through the resize question. The
// border and the chooser come from the caller. Returns the new document, or null on any refusal.
CVaristDoc* COndavoApp::OnEditPaste(double borderPercent, COLORREF borderColour, bool runChooser)
{
    if (IsFilterThreadRunning())
        return nullptr;
    std::unique_ptr<PackedDib> dib;
    {
        // The wait cursor covers only the clipboard read, so the message below shows with the
        // normal cursor.
        const CWaitCursor wait;
        dib = GetClipboardDib();
    }
    if (!dib) {
        MsgBox("The clipboard does not contain a bitmap raster image");
        return nullptr;
    }
    return NewSequenceFromDib(std::move(dib), borderPercent, borderColour, runChooser, true);
}

// The dialog starts from the stored border, and Cancel changes nothing. The chosen border is
// stored even when the paste finds no bitmap; SetBorder clamps its percent.
void COndavoApp::OnPasteBordered()
{
    double percent = m_dBorderPercent;
    COLORREF colour = m_colBorder;
    if (!CBordDlg::EditBorder(&percent, &colour, m_pMainFrame.get()))
        return;
    OnEditPaste(percent, colour, true);
    SetBorder(percent, colour);
}

void COndavoApp::ResizeAndPaste()
{
    if (IsFilterThreadRunning())
        return;
    const QClipboard* clipboard = QGuiApplication::clipboard();
    const VicImage image = VicFromQImage(clipboard ? clipboard->image() : QImage());
    if (!image.IsValid()) {
        gLogger.Log(0, "ResizeAndPaste,The clipboard does not contain a bitmap raster image");
        return;
    }
    // The proposed size is the stored percent of the clipboard image: at 50 percent an 800 by 600
    // image proposes 400 by 300.
    int width = TruncToInt(image.Width() * m_dPasteResizePercent / 100.0);
    int height = TruncToInt(image.Height() * m_dPasteResizePercent / 100.0);
    double percent = m_dPasteResizePercent;
    if (!CResizeDlg::RunResize(image.Width(), image.Height(), false, &width, &height, m_pMainFrame.get(), &percent))
        return;
    std::unique_ptr<PackedDib> dib;
    {
        const CWaitCursor wait;
        std::unique_ptr<VicImage> resized = ResizeVicImage(image, width, height);
        if (resized)
            dib = resized->ToPackedDib();
    }
    if (!dib) {
        gLogger.Log(0, "ResizeAndPaste, imagetodib failed\nNot enough memory.");
        return;
    }
    // The percent is kept for next time only once the resized bitmap exists.
    m_dPasteResizePercent = percent;
    NewSequenceFromDib(std::move(dib), 0.0, 0, true, false);
}

// A stored size with a side of zero or less leaves the dialog's own size. After OK, background and
// size are stored before the image is made, so they persist even when no bitmap results.
void COndavoApp::OnNewGradientImage()
{
    CBkgDesDlg dlg(m_pMainFrame.get());
    dlg.m_Bkg = m_NewImageBkg;
    dlg.m_iMode = CBkgDesDlg::kNewGradientImage;
    if (m_iNewImageWidth > 0 && m_iNewImageHeight > 0) {
        dlg.m_iWidth = m_iNewImageWidth;
        dlg.m_iHeight = m_iNewImageHeight;
    }
    if (dlg.exec() != QDialog::Accepted)
        return;
    m_NewImageBkg = dlg.m_Bkg;
    m_iNewImageWidth = dlg.m_iWidth;
    m_iNewImageHeight = dlg.m_iHeight;
    if (std::unique_ptr<PackedDib> dib = MakeImageFromBkg(m_NewImageBkg, m_iNewImageWidth, m_iNewImageHeight))
        NewSequenceFromDib(std::move(dib), 0.0, 0, true, false);
}

// Acts only when idle and on a CVaristFilterDoc. An unframed document is copied to the clipboard
// without a border and pasted back as a new document with a white border and no chooser, and that
// copy is marked framed. A document already framed goes straight to the multiple-images run,
// without a second frame.
void COndavoApp::OnMagicFramer()
{
    if (!IsIdle() || !m_pMainFrame)
        return;
    auto* doc = dynamic_cast<CVaristFilterDoc*>(m_pMainFrame->GetActiveDocument());
    if (!doc)
        return;
    if (!doc->m_bFramed) {
        CVaristView* view = doc->GetView();
        if (!view) {
            gLogger.Log(0, "MagicFramer call to GetView failed");
            return;
        }
        // The framed copy is the document the paste made, and only when the
        // copy put the image on the clipboard.
        if (!view->CopyBordered(0.0, 0))
            return;
        doc = dynamic_cast<CVaristFilterDoc*>(OnEditPaste(kFramerBorderPercent, kFramerBorderColour, false));
        if (!doc) {
            gLogger.Log(0, "MagicFramer 2nd call to GetActievDoc failed");
            return;
        }
        doc->m_bFramed = true;
    }
    StartMultiF7(doc, false);
}
