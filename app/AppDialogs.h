// The application's own small dialogs: the about box, the options and the
// image quality.
#pragma once

#include "imaging/ui/DialogBuilder.h"

class CAboutDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kVersionText = 1021;

    explicit CAboutDlg(QWidget* parent = nullptr);
};

// JPEG quality, the offer to reduce large images and the image-open wizard;
// the caller fills the fields and takes them back after OK.
class COptions : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kQualityEdit = 1610;
    static constexpr int kQualitySlider = 1611;
    static constexpr int kAskResize = 1612;
    static constexpr int kWizard = 1613;

    explicit COptions(QWidget* parent = nullptr);

    int m_iJpgQuality = 80;
    int m_iAskResize = 0;
    int m_iWizard = 0;

protected:
    void OnHelp() override;
};

