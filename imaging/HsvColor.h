// A colour held as hue, saturation and value, with its red-green-blue form
// cached, an invert flag and a smoothing level. Its main use is the area
// selection of an effect: how close each pixel is to this colour (or how far
// from it, inverted) gives the intensity a force field is made from.
//
// Also the HSV <-> RGB conversions (hue in degrees, channels 0..1).
#pragma once

#include <cstdio>

#include "platform/sys/WinTypes.h"

class CHsvColor {
public:
    BYTE m_bInvert = 0;     // measure distance instead of closeness
    double m_dHue = 0.0;    // degrees, 0 <= hue < 360 after the setters
    double m_dSat = 0.0;    // 0..1
    double m_dVal = 1.0;    // 0..1
    int m_iRed = 255;       // cache, 0..255, from UpdateRgb
    int m_iGreen = 255;
    int m_iBlue = 255;
    int m_iSmooth = 0;      // -1..8; 1 and above keep MatchValue linear

    CHsvColor();
    CHsvColor(double h, double s, double v);
    // The smoothing level is taken as given, not clamped.
    CHsvColor(double h, double s, double v, int smooth);
    explicit CHsvColor(COLORREF color);

    // Not inverted, hue 0, saturation 0, value 1, smoothing 0: white.
    void Reset();
    // The reset state, for which a force field measures plain intensity.
    bool IsDefault() const;

    // Hue, saturation, value, invert flag and smoothing; not the cache.
    bool operator==(const CHsvColor& o) const;
    bool operator!=(const CHsvColor& o) const;

    // Hue wrapped into 0..360, saturation and value clamped into 0..1; the
    // cache is updated. Invert flag and smoothing stay.
    void SetHsv(double h, double s, double v);
    // Clamped into 0..1; the cache is not updated.
    void SetSat(double s);
    void SetVal(double v);
    // Clamped into -1..8.
    void SetSmooth(int smooth);
    void SetFromRgb(BYTE red, BYTE green, BYTE blue);
    void SetFromRgb(COLORREF color);

    double GetHue() const { return m_dHue; }
    double GetSat() const { return m_dSat; }
    double GetVal() const { return m_dVal; }
    int GetSmooth() const { return m_iSmooth; }

    // Wraps the hue and recomputes the cached channels (truncated).
    void UpdateRgb();
    // Both update the cache first.
    void GetRgb(int& red, int& green, int& blue);
    COLORREF GetColorRef();

    // 0..255: how close color is to the cached colour (how far, inverted);
    // squared (darker middle tones) for smoothing levels of 0 and below.
    int MatchValue(COLORREF color) const;

    // Random hue, saturation, value, invert flag (invertPercent chance) and,
    // when asked, smoothing 0..8; otherwise smoothing 0 with no draw.
    void Randomize(int invertPercent, bool withSmoothing);

    // Lines HSV_Invert, HSV_Hue, HSV_Sat, HSV_Val, HSV_Smooth.
    void ParamIO(FILE* file, int write);
};

// Hue in degrees, saturation and value 0..1; channels out 0..1.
void HsvToRgb(double h, double s, double v, double* r, double* g, double* b);
void HsvToRgb(double h, double s, double v, double& r, double& g, double& b);
// Channels 0..1; hue out in degrees 0..360, 0 for greys.
void RgbToHsv(double r, double g, double b, double* h, double* s, double* v);
void RgbToHsv(double r, double g, double b, double& h, double& s, double& v);
// The hue in degrees of the colour, 0 for black and greys.
double GetHueOfColor(COLORREF color);
// The angle moved by whole turns into 0 <= angle < 360.
double WrapDegrees(double degrees);
// CHsvColor(h, s, v).GetColorRef() without making the colour object (whose
// making and reading convert to RGB again each time).
COLORREF HsvColorRef(double h, double s, double v);
