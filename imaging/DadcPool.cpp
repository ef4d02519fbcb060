/*
 * Keeps a fixed set of kSlots slots, each with a canvas, an in-use flag, a last-use time and a
 * file name, so canvases are reused instead of remade. GetDADC hands out an idle canvas of the
 * exact size, cleared to black. Otherwise it fills an empty slot, or evicts the least recently
 * used idle canvas, with a new one. GetNamedDADC does the same keyed by file name, loading the
 * canvas from that file. ReleaseDADC only marks a canvas idle; canvases are deleted on eviction or
 * when the pool is destroyed. One mutex guards the slot arrays.
 */
#include "imaging/DadcPool.h"

#include <strings.h>

#include <cstdio>
#include <ctime>

#include "imaging/DADC.h"
#include "imaging/Logger.h"

CDadcPool::~CDadcPool()
{
    for (int i = 0; i < kSlots; ++i) {
        delete m_pDadc[i];
        m_pDadc[i] = nullptr;
        m_bInUse[i] = false;
        m_LastUse[i] = 0;
        m_szName[i][0] = '\0';
    }
}

// Only slots holding an idle canvas qualify. The earliest last use wins, and ties keep the lowest
// index. All busy gives -1.
int CDadcPool::FindLeastRecentlyUsedFree() const
{
    int best = -1;
    for (int i = 0; i < kSlots; ++i) {
        if (!m_pDadc[i] || m_bInUse[i])
            continue;
        if (best < 0 || m_LastUse[i] < m_LastUse[best])
            best = i;
    }
    return best;
}

// An empty slot is used first; otherwise the least recently used idle canvas is deleted to make
// room. -1 means every slot holds a canvas in use.
int CDadcPool::TakeSlotForNewCanvas()
{
    for (int i = 0; i < kSlots; ++i)
        if (!m_pDadc[i])
            return i;
    const int slot = FindLeastRecentlyUsedFree();
    if (slot >= 0) {
        delete m_pDadc[slot];
        m_pDadc[slot] = nullptr;
        m_szName[slot][0] = '\0';
    }
    return slot;
}

void CDadcPool::HandOut(int slot)
{
    m_bInUse[slot] = true;
    // Without an injected clock, times are whole seconds, so hand-outs within one second tie and
    // eviction then prefers the lowest slot.
    m_LastUse[slot] = m_Clock ? m_Clock() : static_cast<std::int64_t>(std::time(nullptr));
}

CDADC* CDadcPool::GetDADC(const SIZE& size)
{
    std::lock_guard lock(m_Mutex);
    for (int i = 0; i < kSlots; ++i) {
        CDADC* canvas = m_pDadc[i];
        if (m_bInUse[i] || !canvas || canvas->GetSize() != size)
            continue;
        HandOut(i);
        // Pens, brushes and clip left by the last user go first, so the
        // clearing reaches every pixel.
        canvas->m_pDC->Reset();
        canvas->m_pDC->FillSolidRect(0, 0, size.cx, size.cy, RGB(0, 0, 0));
        // A canvas reused by size no longer holds its file's image, so its name is cleared and
        // GetNamedDADC cannot return it.
        m_szName[i][0] = '\0';
        return canvas;
    }
    const int slot = TakeSlotForNewCanvas();
    if (slot < 0) {
        gLogger.Log(1, "Out of memory in the DADC pool");
        return nullptr;
    }
    auto* canvas = new CDADC(size);
    // A canvas that could not be made is never stored or handed out.
    if (!canvas->IsValid()) {
        delete canvas;
        return nullptr;
    }
    m_pDadc[slot] = canvas;
    HandOut(slot);
    m_szName[slot][0] = '\0';
    return canvas;
}

CDADC* CDadcPool::GetDADCForSize(int width, int height) { return GetDADC(SIZE(width, height)); }

CDADC* CDadcPool::GetDADCCopy(const CDADC& source)
{
    CDADC* canvas = GetDADC(source.GetSize());
    if (canvas)
        canvas->m_pDC->BitBlt(0, 0, source.Width(), source.Height(), source.m_pDC, 0, 0, SRCCOPY);
    return canvas;
}

CDADC* CDadcPool::GetNamedDADC(const char* imageFile)
{
    if (!imageFile || !*imageFile)
        return nullptr;
    std::lock_guard lock(m_Mutex);
    for (int i = 0; i < kSlots; ++i) {
        // The name match ignores case. The pixels are kept, since they are the file's image; only
        // the device context is reset.
        if (m_bInUse[i] || !m_pDadc[i] || strcasecmp(m_szName[i], imageFile) != 0)
            continue;
        HandOut(i);
        m_pDadc[i]->m_pDC->Reset();
        return m_pDadc[i];
    }
    const int slot = TakeSlotForNewCanvas();
    if (slot < 0) {
        gLogger.Log(1, "Out of memory in the DADC pool:%s", imageFile);
        return nullptr;
    }
    auto* canvas = new CDADC(imageFile);
    if (!canvas->IsValid()) {
        delete canvas;
        return nullptr;
    }
    m_pDadc[slot] = canvas;
    HandOut(slot);
    std::snprintf(m_szName[slot], sizeof m_szName[slot], "%s", imageFile);
    return canvas;
}

// The canvas stays in its slot for reuse. Returns the slot, or -1 when the canvas is not in the
// pool or already idle.
int CDadcPool::ReleaseDADC(CDADC* canvas)
{
    std::lock_guard lock(m_Mutex);
    for (int i = 0; i < kSlots; ++i) {
        if (m_pDadc[i] == canvas && m_bInUse[i]) {
            m_bInUse[i] = false;
            return i;
        }
    }
    gLogger.Log(1, "Could not find DADC %08x to release from pool",
                static_cast<unsigned>(reinterpret_cast<std::uintptr_t>(canvas)));
    return -1;
}

int CDadcPool::CountInUse() const
{
    std::lock_guard lock(m_Mutex);
    int count = 0;
    for (bool inUse : m_bInUse)
        count += inUse ? 1 : 0;
    return count;
}

CDadcPool& GetDadcPool()
{
    // Created on the first call and shared by every caller.
    static CDadcPool pool;
    return pool;
}
