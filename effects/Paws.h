// Paws: animal paw prints scattered over a background, each a filled
// outline read from a DXF shape file, placed at a random point, turned by a
// random angle and painted in one colour (a fixed colour or the picture's
// colour under the print, each varied a little).
#pragma once

#include <cstring>
#include <strings.h>

#include "engine/Filter.h"
#include "imaging/Bkg.h"

class CDC;
class CPsOp;
struct CDxfShape;

class CPaws : public CFilterImpl<CPaws> {
public:
    static constexpr int kType = 79;
    static constexpr const char* kName = "Paws";
    static constexpr bool kVectorOutput = false;

    static constexpr unsigned kNameChars = 261;
    static constexpr const char* kDefaultPawName = "CAT";
    // Colour types.
    enum eColType { PAW_FIXED_COLOR = 0, PAW_IMAGE_COLOR = 1 };

    // The prints lie over the picture by default.
    CPaws() { m_Bkg.m_eImageType = CBkg::kImage; }

    void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) override;
    bool Apply(CFilterArgs* args) override;

    // One print at input point (x, y): the shape's polygons scaled by size
    // pixels per drawing unit, turned by a random angle, moved to (x, y)
    // times scale.
    void DrawPaw(CDC* dc, int x, int y, int scale, double size, COLORREF colour, const CDxfShape& shape,
                 CPsOp* ps) const;

    // A name read from a preset that would lead out of the shapes folder
    // becomes the default.
    static void KeepPlainPawName(CPaws& e);

    // Settings; the member names are the keys of the settings lines.
    int m_iNumPaws = 300;
    CBkg m_Bkg;
    double m_PawSizePcent = 1.0;  // one drawing unit, percent of the filter canvas's diagonal
    int m_eColType = PAW_FIXED_COLOR;
    COLORREF m_colPaws = RGB(0, 0, 0);
    char m_szPawName[kNameChars] = "CAT";  // the shape file is PAW-<name>.Dxf

    static constexpr SettingDecl<CPaws> kSettings[] = {
        setting::Record<&CPaws::m_Bkg, CPaws>(),
        setting::Int("m_iNumPaws", &CPaws::m_iNumPaws, 1, 600, "Number of paws"),
        setting::Real("m_PawSizePcent", &CPaws::m_PawSizePcent, 1.0, 25.0, "Paw Size"),
        setting::Int("m_eColType", &CPaws::m_eColType, PAW_FIXED_COLOR, PAW_IMAGE_COLOR),
        setting::Color("m_colPaws", &CPaws::m_colPaws),
        setting::Block<CPaws>(
            "m_szPawName",
            [](const SettingInfo& info, CPaws& e, FILE* file, int write) {
                ParamIOString(file, info.key, e.m_szPawName, write, sizeof e.m_szPawName);
            },
            [](const CPaws& a, const CPaws& b) { return strcasecmp(a.m_szPawName, b.m_szPawName) == 0; },
            KeepPlainPawName),
    };
};
