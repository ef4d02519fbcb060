// The tip of the day: one tip of a fixed table at a time, with a picture;
// the dialog remembers where the user stopped through the stored tip count.
#pragma once

#include <string>

#include "imaging/ui/DialogBuilder.h"

struct TipRow {
    const char* text;
    int picture;  // the picture's resource number (TipPicture)
};

constexpr int kNumTips = 28;
extern const TipRow kTips[kNumTips];

class CTipDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kText = 1004;
    static constexpr int kPicture = 1303;
    static constexpr int kStartup = 1304;
    static constexpr int kNextTip = 1305;
    static constexpr size_t kMaxTipChars = 512;

    // Starts at the stored tip count (TIP_COUNT) modulo the table's size,
    // with the stored start-up flag (STARTUP_TIPS).
    CTipDlg(int storedTipCount, int startupTips, QWidget* parent = nullptr);

    // Runs the dialog; after OK *tipCount is the tip to show next time and
    // *startupTips the user's choice, to be stored by the caller.
    static bool RunTips(int* tipCount, int* startupTips, QWidget* parent = nullptr);

    void OnNextTip();
    void accept() override;

    int m_iTip = 0;
    int m_bStartup = 0;
    std::string m_csTip;

private:
    void ShowTip();
};
