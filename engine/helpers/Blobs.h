// Blob segmentation: a force field cut into connected regions of pixels
// above a threshold, found row by row as horizontal runs. Runs connect
// through shared columns on neighbouring rows only, never diagonally.
#pragma once

#include <memory>
#include <vector>

#include "platform/sys/WinTypes.h"

class CDC;

struct CScanRun {
    int y = 0;
    int x1 = 0;  // first x
    int x2 = 0;  // last x, inclusive
};

class CBlob {
public:
    explicit CBlob(const CScanRun& first) { m_NewRuns.push_back(first); }

    // Mean colour of the DC's pixels under the finished runs (black, with a
    // message, for a blob without any).
    COLORREF FindColor(const CDC* dc, int index) const;
    // Draws every finished run with the DC's current pen, scale lines each.
    void DrawRuns(CDC* dc, int scale) const;

    bool IsClosed() const { return m_bClosed != 0; }
    const std::vector<CScanRun>& FinishedRuns() const { return m_Finished; }
    int m_iMinX = 30000, m_iMinY = 30000, m_iMaxX = 0, m_iMaxY = 0;

private:
    friend class CBlobList;
    bool Overlaps(const CScanRun& run) const;
    void Advance();
    void Absorb(CBlob& other);

    BYTE m_bClosed = 0;
    std::vector<CScanRun> m_Current;
    std::vector<CScanRun> m_Finished;
    std::vector<CScanRun> m_NewRuns;
};

class CBlobList {
public:
    // Empty when the field is missing or the threshold is not within 1..254.
    CBlobList(const BYTE* field, const SIZE& size, int threshold);

    int GetNumBlobs() const { return static_cast<int>(m_Blobs.size()); }
    CBlob* GetBlobAt(int i);

private:
    void OfferRun(const CScanRun& run);
    void AdvanceAll();

    std::vector<std::unique_ptr<CBlob>> m_Blobs;
};
