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

// The image quality of a sequence: the supersampling level (1 Normal, 2
// High; 4 is kept though no button shows it) for an image of the given
// size; the caller fills the fields and takes the level back after OK.
class CAASetDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kNormal = 1035;
    static constexpr int kHigh = 1036;

    explicit CAASetDlg(QWidget* parent = nullptr);

    int m_iAALevel = 1;
    int m_iImageWidth = 10;
    int m_iImageHeight = 10;

    // OK closes unless level 4 on a large image is not confirmed.
    void accept() override;

protected:
    void OnInitDialog() override;
};
