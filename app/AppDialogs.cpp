/*
 * Builds the about box and the options dialog as tables of controls declared by ID, which
 * CTableDialog lays out. Option controls are bound to the dialog's own fields, which the caller
 * fills before exec and reads after OK. The about box draws the program icon through a paint
 * callback on its preview area.
 */
#include "app/AppDialogs.h"

#include <QPainter>
#include <QPushButton>

#include "app/Icons.h"
#include "app/OndavoApp.h"
#include "imaging/AppServices.h"
#include "imaging/Logger.h"

namespace {

// The ID of the preview control, through which the icon painter is found after BuildControls.
constexpr int kIconArea = 1020;
constexpr int kIconSide = 64;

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
    // With Cancel hidden, the about box offers only OK.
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

// F1 opens the help page of this dialog.
void COptions::OnHelp() { AppServices().ShowHelp("HIDD_OLVEX_OPT_DLG"); }

