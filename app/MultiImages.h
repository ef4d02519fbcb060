// Multiple Images runs: the dialog that sets a run up (how many images and
// of which kind) and the start of a run; the main frame's batch timer makes
// each further image.
#pragma once

#include <string>

#include "app/Batcher.h"
#include "imaging/ui/DialogBuilder.h"

class CVaristFilterDoc;

class CBatDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kSlider = 1192;
    static constexpr int kEdit = 1193;
    static constexpr int kWizardRadio = 1542;
    static constexpr int kVariationsRadio = 1543;
    static constexpr int kVignettesRadio = 1544;

    // maximum: the most images the sequence can take (at least 2).
    CBatDlg(int maximum, const CBatcher& batcher, const char* effectName, QWidget* parent = nullptr);

    void accept() override;

    int m_iMaxImages;
    CBatcher m_Batcher;
    std::string m_csEffectName;
    int m_iRadio = -1;
    int m_iImages = 2;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    std::string m_csVariationsLabel;
};

// Sets a run up on doc (with the dialog, or vignettes without it) and starts
// its first image.
void StartMultiF7(CVaristFilterDoc* doc, bool withDialog);
