// The beginner's hints: a text with a picture, shown after the first three
// images of a sequence and for the Ctrl+Z key.
#pragma once

#include <string>

#include "imaging/ui/DialogBuilder.h"

struct HintRow {
    const char* text;
    int picture;
};

// The hints after the first, second and third image of a sequence.
extern const HintRow kImageHints[3];
extern const HintRow kCtrlZHint;

class CHelpDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kPicture = 1303;
    static constexpr int kText = 1689;

    // picture 0 draws none.
    CHelpDlg(const char* text, int picture, QWidget* parent = nullptr);

    std::string m_csText;
    int m_iPicture;
};

// The hint for a sequence that now holds imagesMade new images (1..3);
// other counts show nothing.
void ShowImageHint(int imagesMade, QWidget* parent = nullptr);
void ShowCtrlZHint(QWidget* parent = nullptr);
