// Scoped holders of the pooled resources an effect borrows while it draws:
// canvases from the canvas pool, force fields from the force-field pool and
// one-bit mask contexts. Each gives its resource back when it goes out of
// scope, so every return path of Apply gives back what it took.
#pragma once

#include <utility>

#include "engine/helpers/ForceField.h"
#include "engine/helpers/MaskBlits.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"

template <class Resource, void (*GiveBack)(Resource*)>
class PooledHolder {
public:
    PooledHolder() = default;
    // Takes over a resource handed out by its pool (null: holds nothing).
    explicit PooledHolder(Resource* resource) : m_Resource(resource) {}
    ~PooledHolder() { Reset(); }
    PooledHolder(PooledHolder&& other) noexcept : m_Resource(std::exchange(other.m_Resource, nullptr)) {}
    PooledHolder& operator=(PooledHolder&& other) noexcept
    {
        if (this != &other) {
            Reset();
            m_Resource = std::exchange(other.m_Resource, nullptr);
        }
        return *this;
    }
    PooledHolder(const PooledHolder&) = delete;
    PooledHolder& operator=(const PooledHolder&) = delete;

    Resource* get() const { return m_Resource; }
    Resource* operator->() const { return m_Resource; }
    Resource& operator*() const { return *m_Resource; }
    explicit operator bool() const { return m_Resource != nullptr; }

    // Gives the resource back now.
    void Reset()
    {
        if (m_Resource)
            GiveBack(m_Resource);
        m_Resource = nullptr;
    }

private:
    Resource* m_Resource = nullptr;
};

namespace pooled_detail {
inline void ReleaseCanvas(CDADC* canvas) { GetDadcPool().ReleaseDADC(canvas); }
inline void ReleaseField(BYTE* field) { GetForceFieldPool().ReleaseForceFieldRam(&field); }
}  // namespace pooled_detail

// A canvas from the canvas pool: PooledCanvas canvas(GetDadcPool().GetDADC(size));
using PooledCanvas = PooledHolder<CDADC, pooled_detail::ReleaseCanvas>;
// A force field (width x height bytes): PooledField field(CreateForceField(...));
using PooledField = PooledHolder<BYTE, pooled_detail::ReleaseField>;

// A one-bit mask context of the size (Create1bppDC), deleted with its
// previous bitmap put back.
class ScopedMaskDC {
public:
    explicit ScopedMaskDC(const SIZE& size) : m_pDC(Create1bppDC(&m_pPrevious, &size)) {}
    ~ScopedMaskDC() { Delete1bppDC(m_pDC, m_pPrevious); }
    ScopedMaskDC(const ScopedMaskDC&) = delete;
    ScopedMaskDC& operator=(const ScopedMaskDC&) = delete;

    CDC* get() const { return m_pDC; }
    CDC* operator->() const { return m_pDC; }
    explicit operator bool() const { return m_pDC != nullptr; }

private:
    CBitmap* m_pPrevious = nullptr;
    CDC* m_pDC;
};
