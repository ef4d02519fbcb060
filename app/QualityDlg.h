// The image quality of a sequence: its supersampling level, 1 (Normal) or
// 2 (High); 4 is accepted though no button offers it. The caller fills the
// fields (the level and the sequence's image size) and reads the level back
// after OK.
#pragma once

#include "imaging/ui/DialogBuilder.h"

class CAASetDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kNormal = 1035;
    static constexpr int kHigh = 1036;
    // Above this many pixels the largest level asks before OK.
    static constexpr long long kLargeImagePixels = 786431;

    explicit CAASetDlg(QWidget* parent = nullptr);

    // Runs the dialog on *level for an image of width x height; only OK
    // writes the level back.
    static bool EditQuality(int* level, int width, int height, QWidget* parent = nullptr);

    int m_iLevel = 1;
    int m_iWidth = 10;
    int m_iHeight = 10;

    void accept() override;

protected:
    void OnInitDialog() override;
};
