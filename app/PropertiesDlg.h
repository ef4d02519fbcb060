// Read-only facts about the image on show: the effect that made it, its
// size in pixels and bytes, the original's name, the name it was saved as
// and its place in the sequence. The caller fills the texts.
#pragma once

#include <string>

#include "imaging/ui/DialogBuilder.h"

class CProps : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kEffect = 1106;
    static constexpr int kPixels = 1107;
    static constexpr int kBytes = 1108;
    static constexpr int kOriginal = 1109;
    static constexpr int kSavedAs = 1110;
    static constexpr int kPlace = 1112;

    explicit CProps(QWidget* parent = nullptr);

    std::string m_csEffect;    // at most 127 characters are shown
    std::string m_csPixels;    // the others: at most 32
    std::string m_csBytes;
    std::string m_csOriginal;
    std::string m_csSavedAs;
    std::string m_csPlace;

protected:
    void OnInitDialog() override;
};
