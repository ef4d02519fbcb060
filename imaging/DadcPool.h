// Up to 32 canvases kept alive between uses and handed out by size, or by
// image file name (texture pictures read once), so that the render path does
// not make a large bitmap for every image.
#pragma once

#include <cstdint>
#include <mutex>

#include "platform/sys/WinTypes.h"

class CDADC;

class CDadcPool {
public:
    static constexpr int kSlots = 32;

    CDadcPool() = default;
    ~CDadcPool();
    CDadcPool(const CDadcPool&) = delete;
    CDadcPool& operator=(const CDadcPool&) = delete;

    // A black canvas of exactly this size, marked in use; null when none can
    // be given.
    CDADC* GetDADC(const SIZE& size);
    CDADC* GetDADCForSize(int width, int height);
    CDADC* GetDADCCopy(const CDADC& source);
    // A canvas holding the picture of the file (reused as it is when the
    // same name, in any case, is free in the pool).
    CDADC* GetNamedDADC(const char* imageFile);
    // Marks the canvas's slot free again; its index, or -1 when unknown.
    int ReleaseDADC(CDADC* canvas);
    // How many canvases are handed out and not yet given back.
    int CountInUse() const;

    // The time source, seconds; tests replace it to order hand-outs.
    using Clock = std::int64_t (*)();
    void SetClock(Clock clock) { m_Clock = clock; }

private:
    int FindLeastRecentlyUsedFree() const;
    // An empty slot, else the least recently used free one emptied; -1 when
    // all are in use.
    int TakeSlotForNewCanvas();
    void HandOut(int slot);

    mutable std::mutex m_Mutex;
    Clock m_Clock = nullptr;
    std::int64_t m_LastUse[kSlots] = {};
    bool m_bInUse[kSlots] = {};
    CDADC* m_pDadc[kSlots] = {};
    char m_szName[kSlots][261] = {};
};

// The pool of the running program.
CDadcPool& GetDadcPool();
