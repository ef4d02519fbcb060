/*
 * Edits a new image size as a linked percent, width and height, each an edit paired with a slider
 * and bound to a member. RunResize fills the fields and copies them back on OK. OnInitDialog
 * narrows the ranges when the size is restricted. While the lock is on, OnControl recomputes the
 * other two values from the one that changed; it always refreshes the memory text. accept asks
 * before taking a size of 16 MB or more.
 */
#include "app/ResizeDlg.h"

#include <algorithm>
#include <cstdio>

#include "imaging/AppServices.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

constexpr int kMinSide = 20;
constexpr int kMaxSide = 8500;
constexpr double kMinPercent = 10.0;
constexpr double kMaxPercent = 500.0;
constexpr double kBytesPerMegabyte = 1048576.0;

long long ImageBytes(int width, int height)
{
    // Uses three bytes a pixel; the largest size, 8500x8500, needs 216750000 bytes.
    return static_cast<long long>(width) * height * 3;
}

}  // namespace

CResizeDlg::CResizeDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Resize Image");
    BuildControls({
        ctl::Group("Percent"),
            ctl::RealPair(kPercentEdit, kPercentSlider, "", &m_dPercent, kMinPercent, kMaxPercent)
                .Format("%6.1f").Limit(10),
        ctl::End(),
        ctl::Group("Horizontal Pixels"),
            ctl::IntPair(kWidthEdit, kWidthSlider, "", &m_iNewWidth, kMinSide, kMaxSide).Limit(10),
        ctl::End(),
        ctl::Group("Vertical Pixels"),
            ctl::IntPair(kHeightEdit, kHeightSlider, "", &m_iNewHeight, kMinSide, kMaxSide).Limit(10),
        ctl::End(),
        ctl::Check(kLockCheck, "Lock Horizontal and Vertical dimensions", &m_bLock),
        ctl::Text(kMemoryText, "Requires"),
    });
    // The percent edit is live only while the sides are locked, since a percent then sets both
    // sides.
    EnableWhen({kPercentEdit}, [this] { return m_bLock != 0; });
    AddButtonBox(true);
}

bool CResizeDlg::RunResize(int originalWidth, int originalHeight, bool restrict, int* width, int* height,
                           QWidget* parent, double* percent)
{
    CResizeDlg dlg(parent);
    dlg.m_iOrigWidth = originalWidth;
    dlg.m_iOrigHeight = originalHeight;
    dlg.m_bRestrict = restrict ? 1 : 0;
    dlg.m_iNewWidth = *width;
    dlg.m_iNewHeight = *height;
    // Without a percent, the width's share of the original is shown; for example, width 50 of an
    // original 200 gives 25.0. OrigWidth keeps a zero width from being a divisor.
    dlg.m_dPercent = percent ? *percent : *width * 100.0 / dlg.OrigWidth();
    if (dlg.exec() != QDialog::Accepted)
        return false;
    *width = dlg.m_iNewWidth;
    *height = dlg.m_iNewHeight;
    if (percent)
        *percent = dlg.m_dPercent;
    return true;
}

std::string CResizeDlg::MemoryText(int width, int height)
{
    const double bytes = static_cast<double>(ImageBytes(width, height));
    char text[64];
    // Below one megabyte the text shows kilobytes: 300x200 is 180000 bytes, shown as 175.8
    // KiloBytes, while 1000x1000 is 3000000 bytes, shown as 2.9 MegaBytes.
    if (bytes / kBytesPerMegabyte < 1.0)
        std::snprintf(text, sizeof text, "Requires %6.1f KiloBytes", bytes / 1024.0);
    else
        std::snprintf(text, sizeof text, "Requires %6.1f MegaBytes", bytes / kBytesPerMegabyte);
    return text;
}

void CResizeDlg::OnInitDialog()
{
    int maxWidth = kMaxSide;
    int maxHeight = kMaxSide;
    double maxPercent = kMaxPercent;
    // When restricted, no side may exceed the original, but the bound never drops below 20; a
    // 15-pixel-wide original still allows 20. The percent is recomputed from the width, overriding
    // the caller's value.
    if (m_bRestrict) {
        maxWidth = std::max(kMinSide, static_cast<int>(m_iOrigWidth));
        maxHeight = std::max(kMinSide, static_cast<int>(m_iOrigHeight));
        maxPercent = 100.0;
        m_dPercent = m_iNewWidth * 100.0 / OrigWidth();
    }
    // The table's pairs carry the unrestricted ranges; the caller's fields
    // decide the real ones.
    IntPairOf(kWidthEdit)->Init(&m_iNewWidth, kMinSide, maxWidth, IntPairOf(kWidthEdit)->m_pcsBuddy,
                                IntPairOf(kWidthEdit)->m_pSld, this, false);
    IntPairOf(kHeightEdit)->Init(&m_iNewHeight, kMinSide, maxHeight, IntPairOf(kHeightEdit)->m_pcsBuddy,
                                 IntPairOf(kHeightEdit)->m_pSld, this, false);
    CDblSldrPair* percent = RealPairOf(kPercentEdit);
    percent->Init(&m_dPercent, kMinPercent, maxPercent, percent->m_pcsBuddy, percent->m_pSld, this, false, "%6.1f");
    // The lock always starts on. With restrict, its check box is hidden, so the proportions cannot
    // be unlocked.
    m_bLock = 1;
    LoadControls();
    ShowDlgItem(this, kLockCheck, !m_bRestrict);
    ShowMemory();
}

void CResizeDlg::OnControl(int id, CtlEvent event)
{
    // When unlocked, the three values move independently and only the memory text follows.
    if (m_bLock) {
        if (id == kWidthEdit)
            WidthChanged();
        else if (id == kHeightEdit)
            HeightChanged();
        else if (id == kPercentEdit)
            PercentChanged();
    }
    ShowMemory();
    CTableDialog::OnControl(id, event);
}

void CResizeDlg::WidthChanged()
{
    // Integer division truncates. For an original of 640x480, width 321 gives height 240
    // (321*480/640 = 240.75) and percent 50.16.
    IntPairOf(kHeightEdit)->SetIntVal(static_cast<int>(static_cast<long long>(m_iNewWidth) * m_iOrigHeight / OrigWidth()));
    RealPairOf(kPercentEdit)->SetVal(m_iNewWidth * 100.0 / OrigWidth());
}

void CResizeDlg::HeightChanged()
{
    IntPairOf(kWidthEdit)->SetIntVal(static_cast<int>(static_cast<long long>(m_iNewHeight) * m_iOrigWidth / OrigHeight()));
    RealPairOf(kPercentEdit)->SetVal(m_iNewWidth * 100.0 / OrigWidth());
}

void CResizeDlg::PercentChanged()
{
    // For example, 150 percent of 640x480 gives 960x720.
    IntPairOf(kWidthEdit)->SetIntVal(TruncToInt(m_dPercent * m_iOrigWidth / 100.0));
    IntPairOf(kHeightEdit)->SetIntVal(TruncToInt(m_dPercent * m_iOrigHeight / 100.0));
}

void CResizeDlg::ShowMemory()
{
    SetControlTxt(this, kMemoryText, "%s", MemoryText(m_iNewWidth, m_iNewHeight).c_str());
}

void CResizeDlg::accept()
{
    const long long bytes = ImageBytes(m_iNewWidth, m_iNewHeight);
    // For example, 2400x2400 needs 17280000 bytes, which is at or above the limit, and the
    // question names 16 MB (17280000/1048576, truncated).
    if (bytes >= kLargeImageBytes) {
        const int megabytes = static_cast<int>(bytes / 1048576);
        if (YesNoBox("You are going to need %d MBytes for the new image\nThat is a lot of MegaBytes!\nContinue ? ",
                     megabytes) != IDYES)
            return;
    }
    CTableDialog::accept();
}

// The string is the help topic key passed to the app's help.
void CResizeDlg::OnHelp() { AppServices().ShowHelp("HIDD_RESIZE_DLG"); }
