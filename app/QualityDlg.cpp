/*
 * Edits the supersampling level through two radio buttons bound to m_iLevel. EditQuality fills the
 * fields, runs the dialog and copies the level back only on OK. accept asks for confirmation
 * before taking level 4 for a large image.
 */
#include "app/QualityDlg.h"

#include "imaging/Logger.h"

CAASetDlg::CAASetDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Image Quality (Anti Alias)");
    BuildControls({
        ctl::Group("Quality"),
            ctl::Radio(kNormal, "&Normal (Uses less memory)", &m_iLevel, 1),
            ctl::Radio(kHigh, "&High (uses more memory)", &m_iLevel, 2),
        ctl::End(),
        ctl::Text(0, "Smaller images (less than 900 pixels wide) benefit most from High image quality"),
    });
    AddButtonBox(true);
}

bool CAASetDlg::EditQuality(int* level, int width, int height, QWidget* parent)
{
    CAASetDlg dlg(parent);
    dlg.m_iLevel = *level;
    dlg.m_iWidth = width;
    dlg.m_iHeight = height;
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *level = dlg.m_iLevel;
    return true;
}

void CAASetDlg::OnInitDialog()
{
    // A level other than 1, 2 or 4 is reported and replaced by 1. LoadControls then reloads the
    // radios so Normal shows as checked.
    if (m_iLevel != 1 && m_iLevel != 2 && m_iLevel != 4) {
        MsgBox("DDE:Bad AA level=%d", m_iLevel);
        m_iLevel = 1;
        LoadControls();
    }
}

void CAASetDlg::accept()
{
    const long long pixels = static_cast<long long>(m_iWidth) * m_iHeight;
    // Only level 4 is checked. For example, 1024x768 is 786432 pixels, one above the limit, and
    // gives 786432*48/1048576 = 36 MB.
    if (m_iLevel == 4 && pixels > kLargeImagePixels) {
        const int megabytes = static_cast<int>(pixels * 48 / 1048576);
        // Any answer but Yes returns here and keeps the dialog open.
        if (YesNoBox("This image is large and at High image quality\nwill occupy %d MBytes of memory.\n\n"
                     "Usually, at large image sizes like this, Normal or\nMedium image quality settings are "
                     "acceptable.\n\nClick:\n      Yes to continue anyway,\n      No to return to the image "
                     "quality dialog.",
                     megabytes) != IDYES)
            return;
    }
    CTableDialog::accept();
}
