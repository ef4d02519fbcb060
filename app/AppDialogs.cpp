#include "app/AppDialogs.h"

#include <QPainter>
#include <QPushButton>

#include "app/Icons.h"
#include "app/OndavoApp.h"
#include "imaging/AppServices.h"
#include "imaging/Logger.h"

namespace {

constexpr int kIconArea = 1020;
constexpr int kIconSide = 64;
// Above this many pixels level 4 asks before it is taken.
constexpr long long kLargeImagePixels = 786431;
constexpr long long kBytesPerPixelAtLevel4 = 48;

}  // namespace

CAboutDlg::CAboutDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("About Varistel");
    BuildControls({
        ctl::Row(),
            ctl::Preview(kIconArea, kIconSide, kIconSide),
            ctl::Column(),
                ctl::Text(0, "Varistel OLVEX"),
                ctl::Text(kVersionText, COndavoApp::GetVersionText().c_str()),
                ctl::Text(0, "Copyright (C) Corvane Software"),
            ctl::End(),
        ctl::End(),
    });
    if (auto* icon = qobject_cast<CPaintArea*>(Item(kIconArea)))
        icon->SetPainter([](QPainter& painter, const QRect&) { painter.drawPixmap(0, 0, AppIconPixmap(kIconSide)); });
    AddButtonBox(false);
    if (QWidget* cancel = Item(IDCANCEL))
        cancel->hide();
}

COptions::COptions(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Varistel OLVEX Options");
    BuildControls({
        ctl::Group("JPEG Compression"),
            ctl::IntPair(kQualityEdit, kQualitySlider, "Quality", &m_iJpgQuality, 1, 100).Limit(20),
            ctl::Row(),
                ctl::Text(0, "Low quality (small file size)"),
                ctl::Text(0, "High quality (large file size)"),
            ctl::End(),
        ctl::End(),
        ctl::Check(kAskResize, "Ask if large images should be resized", &m_iAskResize),
        ctl::Check(kWizard, "Image open wizard ON", &m_iWizard),
        ctl::Text(0, "F1 for help on OLVEX version options"),
    });
    AddButtonBox(true);
}

void COptions::OnHelp() { AppServices().ShowHelp("HIDD_OLVEX_OPT_DLG"); }

CAASetDlg::CAASetDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Image Quality (Anti Alias)");
    BuildControls({
        ctl::Group("Quality"),
            ctl::Radio(kNormal, "&Normal (Uses less memory)", &m_iAALevel, 1),
            ctl::Radio(kHigh, "&High (uses more memory)", &m_iAALevel, 2),
        ctl::End(),
        ctl::Text(0, "Smaller images (less than 900 pixels wide) benefit most from High image quality"),
    });
    AddButtonBox(false);
}

void CAASetDlg::OnInitDialog()
{
    if (m_iAALevel != 1 && m_iAALevel != 2 && m_iAALevel != 4) {
        MsgBox("DDE:Bad AA level=%d", m_iAALevel);
        m_iAALevel = 1;
        LoadControls();
    }
}

void CAASetDlg::accept()
{
    const long long pixels = static_cast<long long>(m_iImageWidth) * m_iImageHeight;
    if (m_iAALevel == 4 && pixels > kLargeImagePixels) {
        const int megabytes = static_cast<int>(pixels * kBytesPerPixelAtLevel4 / 1048576);
        if (YesNoBox("This image is large and at High image quality\nwill occupy %d MBytes of memory.\n\nUsually, at "
                     "large image sizes like this, Normal or\nMedium image quality settings are acceptable.\n\n"
                     "Click:\n      Yes to continue anyway,\n      No to return to the image quality dialog.",
                     megabytes) != IDYES)
            return;
    }
    CTableDialog::accept();
}
