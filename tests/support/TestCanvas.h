// A device context on plain memory for drawing tests, with guard bytes
// around the rows and the row padding checked for stray writes.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstring>
#include <string>
#include <vector>

#include "platform/gdi/DC.h"

class TestCanvas {
public:
    static constexpr int kGuard = 64;
    static constexpr BYTE kGuardByte = 0xA5;

    TestCanvas(int width, int height, COLORREF background = RGB(0, 0, 0))
        : m_Width(width), m_Height(height), m_Stride((width * 3 + 3) / 4 * 4), m_Background(background),
          m_Memory(static_cast<size_t>(m_Stride) * height + 2 * kGuard, kGuardByte)
    {
        dc.AttachSurface(DibSurface{m_Memory.data() + kGuard, width, height, m_Stride});
        Clear(background);
    }

    int Width() const { return m_Width; }
    int Height() const { return m_Height; }
    COLORREF Background() const { return m_Background; }

    // Every pixel to the colour, straight in memory (padding keeps its guard).
    void Clear(COLORREF colour)
    {
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                Put(x, y, colour);
    }

    void Put(int x, int y, COLORREF colour)
    {
        BYTE* p = Pixel(x, y);
        p[0] = GetBValue(colour);
        p[1] = GetGValue(colour);
        p[2] = GetRValue(colour);
    }

    // The pixel as stored, whatever the clip.
    COLORREF At(int x, int y) const
    {
        const BYTE* p = const_cast<TestCanvas*>(this)->Pixel(x, y);
        return RGB(p[2], p[1], p[0]);
    }
    // Outside the canvas: false.
    bool IsSet(int x, int y) const
    {
        return x >= 0 && y >= 0 && x < m_Width && y < m_Height && At(x, y) != m_Background;
    }

    int Count(COLORREF colour) const
    {
        int n = 0;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                n += At(x, y) == colour;
        return n;
    }
    int CountSet() const { return m_Width * m_Height - Count(m_Background); }

    // The smallest block holding every pixel that is not the background
    // (right and bottom exclusive); empty when none is.
    RECT Extent() const
    {
        RECT r(m_Width, m_Height, 0, 0);
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                if (IsSet(x, y)) {
                    r.left = std::min<LONG>(r.left, x);
                    r.top = std::min<LONG>(r.top, y);
                    r.right = std::max<LONG>(r.right, x + 1);
                    r.bottom = std::max<LONG>(r.bottom, y + 1);
                }
        return r.left < r.right ? r : RECT();
    }

    std::vector<COLORREF> Snapshot() const
    {
        std::vector<COLORREF> pixels;
        for (int y = 0; y < m_Height; ++y)
            for (int x = 0; x < m_Width; ++x)
                pixels.push_back(At(x, y));
        return pixels;
    }

    // Guard bytes before and after the memory and the row padding untouched.
    bool GuardsIntact() const
    {
        for (int i = 0; i < kGuard; ++i)
            if (m_Memory[static_cast<size_t>(i)] != kGuardByte || m_Memory[m_Memory.size() - 1 - i] != kGuardByte)
                return false;
        for (int y = 0; y < m_Height; ++y)
            for (int b = m_Width * 3; b < m_Stride; ++b)
                if (m_Memory[static_cast<size_t>(kGuard + y * m_Stride + b)] != kGuardByte)
                    return false;
        return true;
    }

    // Rows of '#' (set) and '.' for failure messages.
    std::string Picture() const
    {
        std::string text = "\n";
        for (int y = 0; y < m_Height; ++y) {
            for (int x = 0; x < m_Width; ++x)
                text += IsSet(x, y) ? '#' : '.';
            text += '\n';
        }
        return text;
    }

    CDC dc;

private:
    BYTE* Pixel(int x, int y) { return m_Memory.data() + kGuard + (m_Height - 1 - y) * m_Stride + 3 * x; }

    int m_Width;
    int m_Height;
    int m_Stride;
    COLORREF m_Background;
    std::vector<BYTE> m_Memory;
};

// A five-pointed star drawn in one stroke (its outline crosses itself), the
// first tip straight up.
inline std::vector<POINT> StarPoints(int cx, int cy, double radius)
{
    std::vector<POINT> points;
    for (int k = 0; k < 5; ++k) {
        const double a = (-90 + 144 * k) * 3.14159265359 / 180;
        points.push_back(POINT(static_cast<LONG>(cx + radius * std::cos(a)), static_cast<LONG>(cy + radius * std::sin(a))));
    }
    return points;
}
