/*
 * Backs the setting tables' Real and Int handling: writes a real in a declaration's printf format,
 * compares two reals as that format prints them, and clamps values read from a preset into their
 * accepted range, with NaN replaced.
 */
#include "engine/EffectSettings.h"

#include <algorithm>
#include <cmath>

namespace settings_detail {

namespace {

// Room for any double in "%f" formats.
constexpr size_t kRealChars = 400;

}  // namespace

void WriteReal(FILE* file, const char* key, double value, const char* format)
{
    char text[kRealChars];
    std::snprintf(text, sizeof text, format, value);
    std::fprintf(file, "%s=%s\n", key, text);
}

bool SameReal(double a, double b, const char* format)
{
    if (!format)
        return IsEqualParam(a, b);
    // Equal values skip the two snprintf calls.
    if (a == b)
        return true;
    char first[kRealChars], second[kRealChars];
    std::snprintf(first, sizeof first, format, a);
    std::snprintf(second, sizeof second, format, b);
    // Reals printed alike count as equal, so 0.12341 and 0.12344 match under "%.3f".
    return std::strcmp(first, second) == 0;
}

double KeepRealInRange(double value, double min, double max)
{
    if (std::isnan(value))
        return min;
    return std::clamp(value, min, max);
}

double KeepRealFinite(double value) { return std::isnan(value) ? 0.0 : value; }

int KeepIntInRange(int value, double min, double max)
{
    // The bounds are truncated to int first: a range of 2.9..30.5 keeps 2..30.
    return std::clamp(value, static_cast<int>(min), static_cast<int>(max));
}

}  // namespace settings_detail
