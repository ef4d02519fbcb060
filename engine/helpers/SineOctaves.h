// Sine-octave textures: wavy patterns made of a sum of sine octaves across
// the picture times a sum down it, each wave bent by a sine of the row.
// Octave j has amplitude 0.7071^j and frequencies 2^j times the base ones.
//
// With u = x / width and v = y / width (both over the width), the texture is
//   across(x, y) = sum_j a_j sin(p_j u + phaseA_j + kBend sin(q_j v / 2 + bend))
//   down(y)      = sum_j a_j sin(q_j v + phaseB_j + kBend sin(p_j v / 2 + bend))
// where p is the frequency across, q the frequency down (which may change
// from row to row), the extra phases belong to octave 0 only, and bend is a
// phase the caller may give each pixel.
//
// The waves across are summed from per-column tables and per-row phases, so
// a pixel costs a few multiplications instead of sines.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

#include "engine/helpers/PixelColumns.h"

class CSineOctaves {
public:
    static constexpr int kMaxOctaves = 8;
    static constexpr double kBend = 1.570796326795;
    static constexpr double kDecay = 0.7071;

    // Column tables for a picture width pixels wide, octaves brought into
    // 1..kMaxOctaves.
    CSineOctaves(int width, double freqAcross, int octaves);

    int Octaves() const { return m_iOctaves; }

    // The phases of the waves across in one row, as the cosines and sines
    // AcrossSum reads.
    struct RowPhases {
        double cosPhase[kMaxOctaves];
        double sinPhase[kMaxOctaves];
    };
    void SetRowPhases(RowPhases* out, double v, double freqDown, double phaseA, double bend) const;
    // The sum across at column x under the row's phases.
    double AcrossSum(int x, const RowPhases& phases) const
    {
        double sum = 0.0;
        const double* s = &m_Sin[static_cast<std::size_t>(x) * m_iOctaves];
        const double* c = &m_Cos[static_cast<std::size_t>(x) * m_iOctaves];
        for (int j = 0; j < m_iOctaves; ++j)
            sum += m_Amplitude[j] * (s[j] * phases.cosPhase[j] + c[j] * phases.sinPhase[j]);
        return sum;
    }
    // The sum down, the same for every column of the row.
    double DownSum(double v, double freqDown, double phaseB, double bend) const;

private:
    int m_iOctaves;
    double m_dFreqAcross;
    double m_Amplitude[kMaxOctaves];
    std::vector<double> m_Sin;  // sin(p_j u), octaves of a column side by side
    std::vector<double> m_Cos;
};

// Stretches values onto 0..1 over their smallest..largest; 0 where they
// are all one value.
inline double StretchOntoUnit(double value, double smallest, double largest)
{
    return largest > smallest ? (value - smallest) / (largest - smallest) : 0.0;
}

// The smallest and largest of the texture values of rows 0 .. rows - 1
// (starting from 2e7 and -2e7), worked out in bands on the band pool:
// makeRowValues() gives each band a function whose call with y returns the
// values of row y. The rows' extremes are folded in row order, exactly as
// one pass down would fold them. Progress lo..hi; after a stop the range is
// incomplete.
struct ValueRange {
    double smallest = 2e7;
    double largest = -2e7;
};
template <class MakeRowValues>
ValueRange RowValueRange(int rows, ProgressValue* progress, int lo, int hi, MakeRowValues&& makeRowValues)
{
    std::vector<double> rowLeast(static_cast<std::size_t>(rows));
    std::vector<double> rowMost(static_cast<std::size_t>(rows));
    PaintRowBands(rows, progress, lo, hi, [&] {
        return [&, rowValues = makeRowValues()](int y) mutable {
            const std::vector<double>& values = rowValues(y);
            const auto [least, most] = std::minmax_element(values.begin(), values.end());
            rowLeast[y] = *least;
            rowMost[y] = *most;
        };
    });
    ValueRange range;
    for (int y = 0; y < rows; ++y) {
        range.smallest = std::min(range.smallest, rowLeast[y]);
        range.largest = std::max(range.largest, rowMost[y]);
    }
    return range;
}
