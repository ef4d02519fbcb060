// The new size of an image, in pixels or percent of the original, with the
// width and height locked to the original's proportions. The caller fills
// the fields, runs the dialog and reads them back after OK.
#pragma once

#include <cstdint>
#include <string>

#include "imaging/ui/DialogBuilder.h"

class CResizeDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int kPercentEdit = 1488;
    static constexpr int kPercentSlider = 1489;
    static constexpr int kWidthSlider = 1565;
    static constexpr int kWidthEdit = 1566;
    static constexpr int kHeightEdit = 1567;
    static constexpr int kHeightSlider = 1568;
    static constexpr int kLockCheck = 1569;
    static constexpr int kMemoryText = 1570;

    // Sizes at or above this many bytes (24-bit) are confirmed before OK.
    static constexpr long long kLargeImageBytes = 16777216;

    explicit CResizeDlg(QWidget* parent = nullptr);

    // Runs the dialog on the original's size; on OK *width and *height hold
    // the chosen size and true is returned. With restrict, the new size may
    // not exceed the original. The percent shown is *percent when given
    // (and the chosen one after OK), else the proposed width's.
    static bool RunResize(int originalWidth, int originalHeight, bool restrict, int* width, int* height,
                          QWidget* parent = nullptr, double* percent = nullptr);

    // The memory text for a size: kilobytes below one megabyte.
    static std::string MemoryText(int width, int height);

    int32_t m_iNewWidth = 100;
    int32_t m_iNewHeight = 100;
    int32_t m_iOrigWidth = 100;
    int32_t m_iOrigHeight = 100;
    uint8_t m_bRestrict = 0;
    double m_dPercent = 100.0;
    int m_bLock = 1;

    void accept() override;

protected:
    void OnInitDialog() override;
    void OnControl(int id, CtlEvent event) override;
    void OnHelp() override;

private:
    void WidthChanged();
    void HeightChanged();
    void PercentChanged();
    void ShowMemory();
    int OrigWidth() const { return m_iOrigWidth > 0 ? m_iOrigWidth : 1; }
    int OrigHeight() const { return m_iOrigHeight > 0 ? m_iOrigHeight : 1; }
};
