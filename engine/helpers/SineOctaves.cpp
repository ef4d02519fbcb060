/*
 * Builds per-column tables of sin and cos for each octave's wave across. A row's sum across then
 * comes from the angle-addition identity with that row's phase cosines and sines, with no sine
 * call per pixel.
 */
#include "engine/helpers/SineOctaves.h"

#include <algorithm>
#include <cmath>

CSineOctaves::CSineOctaves(int width, double freqAcross, int octaves)
    : m_iOctaves(std::clamp(octaves, 1, kMaxOctaves)), m_dFreqAcross(freqAcross)
{
    // A width below 1 counts as 1, so u never divides by zero.
    const int w = std::max(width, 1);
    double a = 1.0;
    // Amplitudes are filled for all eight octaves, used or not: 1, 0.7071, about 0.5, and so on.
    for (int j = 0; j < kMaxOctaves; ++j, a *= kDecay)
        m_Amplitude[j] = a;
    m_Sin.resize(static_cast<size_t>(w) * m_iOctaves);
    m_Cos.resize(m_Sin.size());
    for (int x = 0; x < w; ++x) {
        const double u = static_cast<double>(x) / w;
        double p = freqAcross;
        for (int j = 0; j < m_iOctaves; ++j, p *= 2.0) {
            m_Sin[static_cast<size_t>(x) * m_iOctaves + j] = std::sin(p * u);
            m_Cos[static_cast<size_t>(x) * m_iOctaves + j] = std::cos(p * u);
        }
    }
}

void CSineOctaves::SetRowPhases(RowPhases* out, double v, double freqDown, double phaseA, double bend) const
{
    double q = freqDown;
    for (int j = 0; j < m_iOctaves; ++j, q *= 2.0) {
        const double phase = (j == 0 ? phaseA : 0.0) + kBend * std::sin(q * v / 2.0 + bend);
        out->cosPhase[j] = std::cos(phase);
        out->sinPhase[j] = std::sin(phase);
    }
}

double CSineOctaves::DownSum(double v, double freqDown, double phaseB, double bend) const
{
    double sum = 0.0;
    double p = m_dFreqAcross;
    double q = freqDown;
    for (int j = 0; j < m_iOctaves; ++j, p *= 2.0, q *= 2.0)
        sum += m_Amplitude[j] * std::sin(q * v + (j == 0 ? phaseB : 0.0) + kBend * std::sin(p * v / 2.0 + bend));
    return sum;
}
