/*
 * Sets up and starts a Multiple Images run on a filter document. StartMultiF7 caps the wanted
 * count by the sequence's free entries. It then has CBatDlg edit a copy of the document's batcher,
 * or it sets vignettes without asking. Last, it starts the first image by the batcher's mode. A
 * cancelled dialog leaves the document's batcher as it was; only accept writes the count and mode
 * into the copy, which the caller copies back.
 */
#include "app/MultiImages.h"

#include <algorithm>

#include <QKeyEvent>

#include "app/MainFrame.h"
#include "app/OndavoApp.h"
#include "app/VaristFilterDoc.h"
#include "imaging/Logger.h"

namespace {

constexpr int kMaxEntries = 27;
constexpr int kMaxUnaskedImages = 40;
constexpr int kMinFree = 2;

// Passes a mode in the kWizard..kVignettes range through unchanged as the radio index; any other
// mode selects radio 0.
int RadioOfMode(int mode) { return mode >= CBatcher::kWizard && mode <= CBatcher::kVignettes ? mode : 0; }

}  // namespace

// m_iMaxImages is at least kMinFree, so the clamp of the batcher's count has a valid range. With
// 50 images to do and 10 free, the slider shows 10; with 1 to do, it shows 2.
CBatDlg::CBatDlg(int maximum, const CBatcher& batcher, const char* effectName, QWidget* parent)
    : CTableDialog(parent),
      m_iMaxImages(std::max(maximum, kMinFree)),
      m_Batcher(batcher),
      m_csEffectName(effectName ? effectName : ""),
      m_iRadio(RadioOfMode(batcher.GetMode())),
      m_iImages(std::clamp(batcher.GetImagesToDo(), kMinFree, m_iMaxImages))
{
    setWindowTitle("Multiple Image Settings (F12)");
    // Kept in a member, not a temporary, so the c_str() given to BuildControls stays valid after
    // the constructor.
    m_csVariationsLabel = "F8, variations on the current theme: " + m_csEffectName;
    BuildControls({
        ctl::IntPair(kEdit, kSlider, "Number of Images", &m_iImages, kMinFree, m_iMaxImages),
        ctl::Radio(kWizardRadio, "F7, totally random", &m_iRadio, 0),
        ctl::Radio(kVariationsRadio, m_csVariationsLabel.c_str(), &m_iRadio, 1),
        ctl::Radio(kVignettesRadio, "F11, random vignettes", &m_iRadio, 2),
    });
    AddButtonBox(true);
}

void CBatDlg::keyPressEvent(QKeyEvent* event)
{
    // F7, F8 and F11 pick radios 0, 1 and 2; the choice is shown at once and the key is consumed,
    // while any other key goes to the table dialog.
    const int radio = event->key() == Qt::Key_F7 ? 0 : event->key() == Qt::Key_F8 ? 1 : event->key() == Qt::Key_F11 ? 2 : -1;
    if (radio < 0) {
        CTableDialog::keyPressEvent(event);
        return;
    }
    m_iRadio = radio;
    LoadControls();
    event->accept();
}

void CBatDlg::accept()
{
    m_Batcher.SetImagesToDo(m_iImages);
    // Radio 0 gives wizard, 2 gives vignettes, and any other value gives variations.
    m_Batcher.SetMode(m_iRadio == 0 ? CBatcher::kWizard : m_iRadio == 2 ? CBatcher::kVignettes : CBatcher::kVariations);
    CTableDialog::accept();
}

void StartMultiF7(CVaristFilterDoc* doc, bool withDialog)
{
    gLogger.Log(2, "StartMultiF7 eDlg=%d\n", withDialog ? 1 : 0);
    if (!doc)
        return;
    // Free entries left in the sequence; 20 entries of 27 leave 7, and the wanted count is capped
    // to that even when the run is then refused.
    const int free = kMaxEntries - doc->GetEntryCount();
    doc->m_iImagesWanted = std::min(doc->m_iImagesWanted, free);
    // With 2 or fewer free entries no run starts, only the sequence-full message.
    if (free <= kMinFree) {
        doc->SeqFullMsg();
        return;
    }
    CBatcher& batcher = doc->GetBatcher();
    if (withDialog) {
        // The dialog edits a copy, so a cancel returns with the document's batcher unchanged.
        CBatcher copy = batcher;
        copy.SetImagesToDo(doc->m_iImagesWanted);
        CBatDlg dlg(free, copy, doc->GetCurrentFilterName().c_str(), TheApp() ? TheApp()->GetMainFrame() : nullptr);
        if (dlg.exec() != QDialog::Accepted)
            return;
        batcher = dlg.m_Batcher;
        doc->m_iImagesWanted = batcher.GetImagesToDo();
    } else {
        // Without the dialog the run is vignettes of up to 40 images; with 7 free it is 7, and
        // m_iImagesWanted is not changed.
        batcher.SetMode(CBatcher::kVignettes);
        batcher.SetImagesToDo(std::min(free, kMaxUnaskedImages));
    }
    switch (batcher.GetMode()) {
    case CBatcher::kWizard:
        doc->DoAllRandom(false);
        break;
    case CBatcher::kVignettes:
        doc->DoAllRandom(true);
        break;
    case CBatcher::kVariations:
        // Variations need a current image; at image 0 the run begins with a totally random image
        // instead.
        if (doc->m_iCurrImage == 0)
            doc->DoAllRandom(false);
        else
            doc->OnVariations();
        break;
    default:
        gLogger.Log(0, "Bad Batcher mode:%d", batcher.GetMode());
        break;
    }
}
