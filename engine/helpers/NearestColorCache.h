// FindNearestPaletteColor for every pixel of a picture, remembered per
// colour: photographs repeat colours often, and a hit saves the scan of the
// palette. Large (128 KB): make one per render, on the heap.
#pragma once

#include <cstring>

#include "engine/helpers/ColorVariation.h"
#include "platform/sys/WinTypes.h"

class CNearestColorCache {
public:
    // The palette stays the caller's and must not change while in use.
    CNearestColorCache(const COLORREF* palette, unsigned count) : m_pPalette(palette), m_iCount(count)
    {
        std::memset(m_Keys, 0xFF, sizeof m_Keys);
    }
    COLORREF Nearest(COLORREF colour)
    {
        const unsigned slot = (colour * 2654435761u) >> (32 - kBits);
        if (m_Keys[slot] != colour) {
            m_Keys[slot] = colour;
            m_Values[slot] = FindNearestPaletteColor(m_pPalette, m_iCount, colour);
        }
        return m_Values[slot];
    }

private:
    static constexpr int kBits = 14;
    const COLORREF* m_pPalette;
    unsigned m_iCount;
    COLORREF m_Keys[1 << kBits];  // 0xFFFFFFFF: empty (no colour has it)
    COLORREF m_Values[1 << kBits];
};
