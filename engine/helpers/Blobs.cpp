/*
 * Groups the pixels of a byte field that lie above a threshold into connected blobs, scanning row
 * by row. Each row's runs are offered to the open blobs whose current runs they overlap: a run
 * that touches none starts a new blob, and one that touches several merges them. After each row,
 * AdvanceAll moves every open blob's runs into its finished list and makes its new runs current. A
 * blob that gained no runs closes and computes its bounding box. Finished blobs can then report
 * their mean colour from a context and draw their runs scaled.
 */
#include "engine/helpers/Blobs.h"

#include <algorithm>
#include <cstdint>

#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "platform/gdi/DC.h"

bool CBlob::Overlaps(const CScanRun& run) const
{
    // Runs touch when their inclusive x ranges share a column; runs that only meet at a diagonal
    // do not count. Example: 3..5 and 5..8 overlap, but 3..5 and 6..8 do not.
    for (const CScanRun& current : m_Current)
        if (current.x2 >= run.x1 && run.x2 >= current.x1)
            return true;
    return false;
}

void CBlob::Advance()
{
    m_Finished.insert(m_Finished.end(), m_Current.begin(), m_Current.end());
    m_Current.clear();
    if (!m_NewRuns.empty()) {
        m_Current.swap(m_NewRuns);
        return;
    }
    // A blob closes in the first row that gives it no run. Its bounding box is filled in only
    // here, so it is meaningful only once the blob is closed.
    m_bClosed = 1;
    for (const CScanRun& run : m_Finished) {
        m_iMinX = std::min(m_iMinX, run.x1);
        m_iMaxX = std::max(m_iMaxX, run.x2);
        m_iMinY = std::min(m_iMinY, run.y);
        m_iMaxY = std::max(m_iMaxY, run.y);
    }
}

void CBlob::Absorb(CBlob& other)
{
    // Absorb takes all three lists; the caller erases the other blob right after.
    m_Finished.insert(m_Finished.end(), other.m_Finished.begin(), other.m_Finished.end());
    m_Current.insert(m_Current.end(), other.m_Current.begin(), other.m_Current.end());
    m_NewRuns.insert(m_NewRuns.end(), other.m_NewRuns.begin(), other.m_NewRuns.end());
}

COLORREF CBlob::FindColor(const CDC* dc, int index) const
{
    if (m_Finished.empty()) {
        gLogger.Log(1, "FindColor on empty blob %d\nOpenScanlines = %d", index, static_cast<int>(m_Current.size()));
        return RGB(0, 0, 0);
    }
    std::int64_t red = 0, green = 0, blue = 0, count = 0;
    for (const CScanRun& run : m_Finished) {
        // Ranges are inclusive, so each run adds x2 - x1 + 1 pixels and count is never zero here.
        for (int x = run.x1; x <= run.x2; ++x) {
            const COLORREF c = dc->GetPixel(x, run.y);
            red += GetRValue(c);
            green += GetGValue(c);
            blue += GetBValue(c);
            ++count;
        }
    }
    return RGB(static_cast<int>(red / count), static_cast<int>(green / count), static_cast<int>(blue / count));
}

void CBlob::DrawRuns(CDC* dc, int scale) const
{
    for (const CScanRun& run : m_Finished) {
        for (int j = 0; j < scale; ++j) {
            // Each run becomes scale lines, each scale times its width. LineTo goes to x2 + 1
            // because a line leaves out its last point.
            dc->MoveTo(scale * run.x1, scale * run.y + j);
            dc->LineTo(scale * (run.x2 + 1), scale * run.y + j);
        }
    }
}

CBlobList::CBlobList(const BYTE* field, const SIZE& size, int threshold)
{
    // A threshold outside 1..254, a null field or an empty size leaves the list empty.
    if (!field || threshold < 1 || threshold > 254 || size.cx <= 0 || size.cy <= 0)
        return;
    for (int y = 0; y < size.cy; ++y) {
        const BYTE* row = field + static_cast<size_t>(y) * size.cx;
        int x = 0;
        while (x < size.cx) {
            if (row[x] <= threshold) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < size.cx && row[x] > threshold)
                ++x;
            OfferRun(CScanRun{y, start, x - 1});
        }
        // Advancing after every row matters: Overlaps looks only at a blob's current runs, so each
        // row must move on before the next row is offered.
        AdvanceAll();
        // A stop keeps the rows scanned so far; the final AdvanceAll still runs.
        if (bAbort)
            break;
    }
    // With no new runs pending, this pass closes every blob still open, so each one gets its
    // bounding box.
    AdvanceAll();
}

void CBlobList::OfferRun(const CScanRun& run)
{
    CBlob* first = nullptr;
    bool merged = false;
    for (auto it = m_Blobs.begin(); it != m_Blobs.end();) {
        CBlob& blob = **it;
        if (blob.IsClosed() || !blob.Overlaps(run)) {
            ++it;
            continue;
        }
        // The run joins every blob it touches; every blob after the first is merged into the
        // first.
        blob.m_NewRuns.push_back(run);
        if (!first) {
            first = &blob;
            ++it;
            continue;
        }
        first->Absorb(blob);
        // erase returns the next blob, so the loop goes on without skipping it.
        it = m_Blobs.erase(it);
        merged = true;
    }
    if (!first) {
        // A run that touches no open blob starts a new one.
        m_Blobs.push_back(std::make_unique<CBlob>(run));
        return;
    }
    if (merged) {
        for (size_t i = 0; i < m_Blobs.size(); ++i) {
            const CBlob& blob = *m_Blobs[i];
            if (blob.m_Current.empty() && blob.m_Finished.empty() && blob.m_NewRuns.empty()) {
                gLogger.Log(1, "Empty blob still in blob list, %d", static_cast<int>(i));
                break;
            }
        }
    }
}

void CBlobList::AdvanceAll()
{
    for (auto& blob : m_Blobs)
        if (!blob->IsClosed())
            blob->Advance();
}

CBlob* CBlobList::GetBlobAt(int i)
{
    if (m_Blobs.empty())
        return nullptr;
    if (i < 0 || i >= GetNumBlobs()) {
        gLogger.Log(1, "GetBlobAt out of range");
        // An out-of-range index falls back to blob 0 after the message.
        i = 0;
    }
    return m_Blobs[static_cast<size_t>(i)].get();
}
