// The settings lines of the twenty effects built before their settings were
// declared in tables, kept byte for byte as they were written then: a
// default preset and a randomised one of each. Every preset saved before
// must still read, and what the program writes now must be what it wrote.
#include <gtest/gtest.h>

#include <string>

#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "engine/Presets.h"
#include "imaging/Random.h"
#include "support/TestSupport.h"

namespace {

// One expected preset file: an effect type, whether the random path runs, and the exact bytes
// SaveFilter must write. Twenty types each appear twice, default first and randomised second,
// giving forty entries.
struct KeptPreset {
    // The number passed to CFilSpec::SetFilter; the entry whose text is named Sepia uses 102.
    int type;
    // When false, the spec is saved as SetFilter left it. Its text then shows Seed=0 and
    // MIX_Sharp=50, MIX_Margin=50, MIX_Geom=0.
    bool randomised;  // seed 4242, settings and mix chosen for a 640 x 480 picture
    // The raw string ends with a newline because its closing delimiter sits on its own line. Each
    // text runs Name, Seed, five HSV_ lines, three MIX_ lines, then the effect's own fields. Some
    // types, such as 66 and 70, write BKG_ lines among their fields.
    const char* text;
};

// Entries run in ascending type order. Every byte counts: field order, padding widths, zero-padded
// colour triples, the trailing commas on lists and the final newline. The default Sepia text
// matches sepia_test's DefaultSettingsLines exactly. The m_PaletteArr lines of both type 128
// entries are identical, so the random choice leaves them alone.
const KeptPreset kKept[] = {
    {3, false, R"kept(Name=Bathroom Glass
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_FeatureSizePcent=         10.500000000000
m_eGlassType=2
)kept"},
    {3, true, R"kept(Name=Bathroom Glass
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=45
MIX_Margin=50
MIX_Geom=0
m_FeatureSizePcent=          9.054719687490
m_eGlassType=2
)kept"},
    {5, false, R"kept(Name=Bevel
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_BevelPcent=         10.000000000000
m_DegsAngle=        135.000000000000
m_Intensity=          0.525000000000
m_Distance=        100.000000000000
m_colBevel=200 200 255
)kept"},
    {5, true, R"kept(Name=Bevel
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=36
MIX_Margin=50
MIX_Geom=0
m_BevelPcent=          6.543595690786
m_DegsAngle=         63.585314493240
m_Intensity=          0.632282479324
m_Distance=         70.426038392285
m_colBevel=255 255 255
)kept"},
    {6, false, R"kept(Name=Blue China
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=1
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_FrameWidthPcent=          0.250000000000
m_CenterLevel=          0.500000000000
m_eFrameGeom=0
m_eHatchGeom=0
m_colWhite=240 240 255
m_colBlue=100 100 255
)kept"},
    {6, true, R"kept(Name=Blue China
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=1
MIX_Sharp=57
MIX_Margin=50
MIX_Geom=2
m_FrameWidthPcent=          5.496166112247
m_CenterLevel=          0.521195104831
m_eFrameGeom=1
m_eHatchGeom=0
m_colWhite=240 240 255
m_colBlue=100 100 255
)kept"},
    {7, false, R"kept(Name=Blur
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=          7.750000000000
)kept"},
    {7, true, R"kept(Name=Blur
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=79
MIX_Margin=46
MIX_Geom=7
m_RadiusPcent=          7.391460921049
)kept"},
    {14, false, R"kept(Name=Colored Chrome
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_iRippleFreq=64
m_ChromeEffect=          1.000000000000
m_SatBoost=          0.500000000000
m_ValBoost=          0.050000000000
m_colChrome=255 255 255
)kept"},
    {14, true, R"kept(Name=Colored Chrome
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=3
MIX_Sharp=57
MIX_Margin=50
MIX_Geom=0
m_iRippleFreq=175
m_ChromeEffect=          0.838312936796
m_SatBoost=          0.632282479324
m_ValBoost=          0.060213019196
m_colChrome=255 255 255
)kept"},
    {15, false, R"kept(Name=Color Enhancer
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_Power=          3.000000000000
m_SatBoost=         13.000000000000
)kept"},
    {15, true, R"kept(Name=Color Enhancer
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=45
MIX_Margin=50
MIX_Geom=0
m_Power=          3.211966307566
m_SatBoost=         11.826013977477
)kept"},
    {18, false, R"kept(Name=Color TV
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_iTileWidth=19
)kept"},
    {18, true, R"kept(Name=Color TV
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=62
MIX_Margin=50
MIX_Geom=0
m_iTileWidth=18
)kept"},
    {23, false, R"kept(Name=Cylindrical Mirror
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=         25.250000000000
m_BorderPcent=          5.000000000000
m_colBorder=255 255 255
m_Center=    0.000000;    0.000000;    0.000000;
)kept"},
    {23, true, R"kept(Name=Cylindrical Mirror
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=57
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=         16.029465620899
m_BorderPcent=          0.000000000000
m_colBorder=255 255 255
m_Center=   -0.147870;   -0.117718;    0.000000;
)kept"},
    {27, false, R"kept(Name=Digital Cubist
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_iNumRectangles=20
m_RectSizePcent=         40.000000000000
m_RectSizeVar=          0.500000000000
)kept"},
    {27, true, R"kept(Name=Digital Cubist
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=43
MIX_Margin=50
MIX_Geom=0
m_iNumRectangles=11
m_RectSizePcent=         34.675283059175
m_RectSizeVar=          0.676625873592
)kept"},
    {46, false, R"kept(Name=Duo Tone
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_iBrightness=128
m_iShading=128
m_colA=255 255 255
m_colB=200 200 255
)kept"},
    {46, true, R"kept(Name=Duo Tone
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=57
MIX_Margin=50
MIX_Geom=0
m_iBrightness=130
m_iShading=58
m_colA=255 255 171
m_colB=027 001 001
)kept"},
    {51, false, R"kept(Name=Horizon Ripples
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_colWater=000 000 255
m_RippleFreq=         50.000000000000
m_WaterFrac=          0.000000000000
m_RipplePcent=          5.000000000000
m_HorizonPcent=         50.000000000000
)kept"},
    {51, true, R"kept(Name=Horizon Ripples
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=36
MIX_Margin=50
MIX_Geom=0
m_colWater=028 123 173
m_RippleFreq=         15.582598345897
m_WaterFrac=          0.081704153569
m_RipplePcent=          4.059755241554
m_HorizonPcent=         36.957304605243
)kept"},
    {52, false, R"kept(Name=Hsv Blur
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=          7.750000000000
m_HuePcent=         50.000000000000
m_ValPcent=         50.000000000000
m_SatPcent=         50.000000000000
)kept"},
    {52, true, R"kept(Name=Hsv Blur
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=63
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=         12.706503494369
m_HuePcent=          2.645649586474
m_ValPcent=          6.394421216468
m_SatPcent=         84.085207678457
)kept"},
    {66, false, R"kept(Name=Miss Registration
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
BKG_Geom=0
BKG_Col1=000 000 000
BKG_Col2=255 255 255
m_eImageType=0
BKG_RippleFreq=          0.000000000000
BKG_Center=    0.500000;    0.500000;    0.000000;
BKG_DegsAngle=          0.000000000000
m_Color=100 255 000
m_iThresholdPcent=50
m_WidthPcent=         12.750000000000
)kept"},
    {66, true, R"kept(Name=Miss Registration
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=42
MIX_Margin=50
MIX_Geom=0
BKG_Geom=0
BKG_Col1=000 000 000
BKG_Col2=255 255 255
m_eImageType=0
BKG_RippleFreq=          0.000000000000
BKG_Center=    0.500000;    0.500000;    0.000000;
BKG_DegsAngle=          0.000000000000
m_Color=173 067 052
m_iThresholdPcent=37
m_WidthPcent=          8.864879299295
)kept"},
    {70, false, R"kept(Name=Mosaic
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
BKG_Geom=0
BKG_Col1=000 000 000
BKG_Col2=255 255 255
m_eImageType=0
BKG_RippleFreq=          0.000000000000
BKG_Center=    0.500000;    0.500000;    0.000000;
BKG_DegsAngle=          0.000000000000
m_TileSide=          4.500000000000
m_BordWide=         22.500000000000
m_eGeom=1
m_colHilite=255 255 255
m_eDir=1
)kept"},
    {70, true, R"kept(Name=Mosaic
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=37
MIX_Margin=50
MIX_Geom=0
BKG_Geom=1
BKG_Col1=070 089 022
BKG_Col2=004 107 004
m_eImageType=0
BKG_RippleFreq=          0.592567725659
BKG_Center=    0.998260;    0.525712;    0.000000;
BKG_DegsAngle=       -175.880001220740
m_TileSide=          2.483764152959
m_BordWide=          5.000000000000
m_eGeom=1
m_colHilite=024 044 255
m_eDir=4
)kept"},
    {76, false, R"kept(Name=Old Film
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_bProcErrs=1
m_bSprockets=0
m_colTint=255 255 255
m_iDirt=75
m_DarkBright=          0.500000000000
m_iVertScratches=20
)kept"},
    {76, true, R"kept(Name=Old Film
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=69
MIX_Margin=50
MIX_Geom=0
m_bProcErrs=0
m_bSprockets=1
m_colTint=245 226 221
m_iDirt=107
m_DarkBright=          0.470426038392
m_iVertScratches=31
)kept"},
    {102, false, R"kept(Name=Sepia
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_colFrame=253 240 210
m_Colors=030 012 000,123 091 043,146 123 075,190 175 142,250 235 205,
m_eFrameType=3
m_FrameWidthPcent=         10.000000000000
m_SmoothingPcent=         10.000000000000
)kept"},
    {102, true, R"kept(Name=Sepia
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=37
MIX_Margin=50
MIX_Geom=0
m_colFrame=251 223 200
m_Colors=031 011 000,125 089 045,146 119 076,190 172 144,247 236 205,
m_eFrameType=1
m_FrameWidthPcent=          4.239326151311
m_SmoothingPcent=          6.766258735923
)kept"},
    {121, false, R"kept(Name=Transparent Split
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=         10.000000000000
m_iNumSplits=3
)kept"},
    {121, true, R"kept(Name=Transparent Split
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=45
MIX_Margin=50
MIX_Geom=0
m_RadiusPcent=         10.886349070711
m_iNumSplits=4
)kept"},
    {123, false, R"kept(Name=Under Water
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_RippleFreq=         27.000000000000
m_RippleHeight=         26.000000000000
m_WaterFrac=          0.100000000000
m_colWater=100 100 255
m_CenterX=          0.000000000000
m_CenterY=          0.000000000000
)kept"},
    {123, true, R"kept(Name=Under Water
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=42
MIX_Margin=50
MIX_Geom=0
m_RippleFreq=         17.799157689138
m_RippleHeight=          9.427945799127
m_WaterFrac=          0.125668355358
m_colWater=140 255 255
m_CenterX=         -0.295739616077
m_CenterY=          0.049302652058
)kept"},
    {127, false, R"kept(Name=Web Fader
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_colFade=255 255 255
)kept"},
    {127, true, R"kept(Name=Web Fader
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=80
MIX_Margin=42
MIX_Geom=9
m_colFade=255 255 255
)kept"},
    {128, false, R"kept(Name=Warhol
Seed=0
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=50
MIX_Margin=50
MIX_Geom=0
m_iHandStr=12
m_iNumColors=3
m_iSplodge=6
m_ixTiles=3
m_iyTiles=3
m_PaletteArr0-0=140 178 045,008 214 008,008 143 009,005 134 255,002 012 022,
m_PaletteArr0-1=216 112 017,105 222 255,169 100 239,241 241 144,073 121 012,
m_PaletteArr0-2=198 050 217,126 040 160,138 061 038,221 120 173,158 175 165,
m_PaletteArr0-3=086 217 016,027 161 124,000 165 091,020 109 038,079 116 204,
m_PaletteArr0-4=250 181 125,087 085 200,130 139 243,072 232 216,023 036 051,
m_PaletteArr0-5=038 046 047,035 029 013,008 007 200,037 021 241,153 163 208,
m_PaletteArr1-0=248 079 216,043 031 201,210 090 032,090 157 197,179 143 249,
m_PaletteArr1-1=109 124 001,013 142 075,055 221 193,211 029 014,103 134 024,
m_PaletteArr1-2=194 171 183,066 004 219,165 212 172,101 175 072,027 059 055,
m_PaletteArr1-3=056 188 243,121 130 181,084 241 191,169 179 113,140 247 205,
m_PaletteArr1-4=165 179 097,129 019 188,119 026 085,236 196 129,163 053 007,
m_PaletteArr1-5=024 103 049,130 137 240,150 164 073,253 062 023,042 058 074,
m_PaletteArr2-0=128 168 103,093 233 087,056 126 052,034 185 174,132 176 058,
m_PaletteArr2-1=172 007 179,130 003 249,106 112 208,096 029 158,100 086 219,
m_PaletteArr2-2=080 054 081,065 045 049,075 156 024,239 066 023,166 222 224,
m_PaletteArr2-3=090 119 222,196 073 014,090 084 058,079 107 118,104 078 010,
m_PaletteArr2-4=028 227 153,212 023 205,162 113 255,041 110 030,180 007 056,
m_PaletteArr2-5=106 080 082,041 164 242,000 217 013,081 003 173,076 122 170,
m_PaletteArr3-0=202 049 168,200 200 083,140 099 184,136 005 059,189 195 163,
m_PaletteArr3-1=229 209 101,217 207 228,129 076 230,249 028 050,056 112 253,
m_PaletteArr3-2=012 075 028,000 191 118,086 135 109,007 169 008,230 122 080,
m_PaletteArr3-3=061 048 141,031 013 003,115 004 156,151 242 202,172 198 181,
m_PaletteArr3-4=071 178 207,156 147 201,177 067 130,239 131 162,245 172 177,
m_PaletteArr3-5=245 057 149,133 196 021,197 225 071,175 201 156,001 244 013,
m_PaletteArr4-0=095 189 169,072 113 211,199 004 082,235 086 176,156 007 104,
m_PaletteArr4-1=086 000 036,084 121 210,052 239 027,013 189 209,129 047 218,
m_PaletteArr4-2=100 180 219,250 213 064,168 018 151,081 003 148,163 151 145,
m_PaletteArr4-3=239 018 018,242 228 066,065 081 115,048 194 171,172 031 229,
m_PaletteArr4-4=045 042 079,064 158 127,209 200 048,096 044 122,168 202 002,
m_PaletteArr4-5=026 064 253,078 017 048,126 112 237,068 253 164,152 099 087,
m_PaletteArr5-0=022 191 119,136 052 120,147 201 108,178 207 173,245 111 176,
m_PaletteArr5-1=131 210 087,144 186 189,174 234 160,015 036 243,052 095 161,
m_PaletteArr5-2=105 102 250,129 249 114,217 075 048,185 062 122,083 210 170,
m_PaletteArr5-3=071 018 028,062 019 113,154 074 108,216 097 027,054 177 103,
m_PaletteArr5-4=190 010 119,234 218 067,167 077 074,207 112 155,165 068 144,
m_PaletteArr5-5=143 075 069,076 090 054,188 219 245,038 245 059,064 086 026,
)kept"},
    {128, true, R"kept(Name=Warhol
Seed=4242
HSV_Invert=0
HSV_Hue=          0.000000000000
HSV_Sat=          0.000000000000
HSV_Val=          1.000000000000
HSV_Smooth=0
MIX_Sharp=69
MIX_Margin=50
MIX_Geom=3
m_iHandStr=7
m_iNumColors=4
m_iSplodge=3
m_ixTiles=4
m_iyTiles=4
m_PaletteArr0-0=140 178 045,008 214 008,008 143 009,005 134 255,002 012 022,
m_PaletteArr0-1=216 112 017,105 222 255,169 100 239,241 241 144,073 121 012,
m_PaletteArr0-2=198 050 217,126 040 160,138 061 038,221 120 173,158 175 165,
m_PaletteArr0-3=086 217 016,027 161 124,000 165 091,020 109 038,079 116 204,
m_PaletteArr0-4=250 181 125,087 085 200,130 139 243,072 232 216,023 036 051,
m_PaletteArr0-5=038 046 047,035 029 013,008 007 200,037 021 241,153 163 208,
m_PaletteArr1-0=248 079 216,043 031 201,210 090 032,090 157 197,179 143 249,
m_PaletteArr1-1=109 124 001,013 142 075,055 221 193,211 029 014,103 134 024,
m_PaletteArr1-2=194 171 183,066 004 219,165 212 172,101 175 072,027 059 055,
m_PaletteArr1-3=056 188 243,121 130 181,084 241 191,169 179 113,140 247 205,
m_PaletteArr1-4=165 179 097,129 019 188,119 026 085,236 196 129,163 053 007,
m_PaletteArr1-5=024 103 049,130 137 240,150 164 073,253 062 023,042 058 074,
m_PaletteArr2-0=128 168 103,093 233 087,056 126 052,034 185 174,132 176 058,
m_PaletteArr2-1=172 007 179,130 003 249,106 112 208,096 029 158,100 086 219,
m_PaletteArr2-2=080 054 081,065 045 049,075 156 024,239 066 023,166 222 224,
m_PaletteArr2-3=090 119 222,196 073 014,090 084 058,079 107 118,104 078 010,
m_PaletteArr2-4=028 227 153,212 023 205,162 113 255,041 110 030,180 007 056,
m_PaletteArr2-5=106 080 082,041 164 242,000 217 013,081 003 173,076 122 170,
m_PaletteArr3-0=202 049 168,200 200 083,140 099 184,136 005 059,189 195 163,
m_PaletteArr3-1=229 209 101,217 207 228,129 076 230,249 028 050,056 112 253,
m_PaletteArr3-2=012 075 028,000 191 118,086 135 109,007 169 008,230 122 080,
m_PaletteArr3-3=061 048 141,031 013 003,115 004 156,151 242 202,172 198 181,
m_PaletteArr3-4=071 178 207,156 147 201,177 067 130,239 131 162,245 172 177,
m_PaletteArr3-5=245 057 149,133 196 021,197 225 071,175 201 156,001 244 013,
m_PaletteArr4-0=095 189 169,072 113 211,199 004 082,235 086 176,156 007 104,
m_PaletteArr4-1=086 000 036,084 121 210,052 239 027,013 189 209,129 047 218,
m_PaletteArr4-2=100 180 219,250 213 064,168 018 151,081 003 148,163 151 145,
m_PaletteArr4-3=239 018 018,242 228 066,065 081 115,048 194 171,172 031 229,
m_PaletteArr4-4=045 042 079,064 158 127,209 200 048,096 044 122,168 202 002,
m_PaletteArr4-5=026 064 253,078 017 048,126 112 237,068 253 164,152 099 087,
m_PaletteArr5-0=022 191 119,136 052 120,147 201 108,178 207 173,245 111 176,
m_PaletteArr5-1=131 210 087,144 186 189,174 234 160,015 036 243,052 095 161,
m_PaletteArr5-2=105 102 250,129 249 114,217 075 048,185 062 122,083 210 170,
m_PaletteArr5-3=071 018 028,062 019 113,154 074 108,216 097 027,054 177 103,
m_PaletteArr5-4=190 010 119,234 218 067,167 077 074,207 112 155,165 068 144,
m_PaletteArr5-5=143 075 069,076 090 054,188 219 245,038 245 059,064 086 026,
)kept"},
};

}  // namespace

// For each entry, the test builds the filter, optionally randomises it, saves it, and compares the
// file byte for byte with the kept text. It then loads the file back and compares the loaded
// filter with the one saved.
TEST(KeptSettingsLines, PresetsAreWrittenAsBeforeAndReadBackEqual)
{
    // Captures any message box raised while saving or loading. The test checks at the end that
    // none appeared across all forty entries.
    MessageRecorder boxes;
    // Every entry writes to the same kept.var in this directory, overwriting the file the previous
    // entry left.
    TempDir dir;
    for (const KeptPreset& kept : kKept) {
        // Labels failures with the type and path, for example "102 randomised", since many entries
        // share names and formats.
        SCOPED_TRACE(std::to_string(kept.type) + (kept.randomised ? " randomised" : " default"));
        CFilSpec spec;
        // A fresh spec for each entry, so no settings or seed carry over from the previous preset.
        spec.SetFilter(kept.type, true);
        if (kept.randomised) {
            // The seed is set on the spec, which writes it as Seed=4242, and on the global
            // generator that the random choices draw from.
            spec.SetSeed(4242);
            SeedRandom(4242);
            SIZE size(640, 480);
            // These choices draw from one shared random stream, so the kept values depend on the
            // order. AutoChooseFilterParams must come before ChooseRandomMix. An extra or missing
            // draw in either one shifts every value after it and breaks the byte comparison.
            spec.AutoChooseFilterParams(&size);
            // Chooses the MIX_ values. The randomised type 14 text also shows HSV_Smooth=3, so the
            // random path can change the spec's colour settings as well.
            spec.ChooseRandomMix();
        }
        const std::string path = dir.file("kept.var");
        // The spec's filter is saved together with its seed, colour settings and mix; a false
        // return stops this entry.
        ASSERT_TRUE(SaveFilter(spec.GetFilter(), path.c_str(), spec.GetSeed(), &spec.m_HsvColor, &spec.m_MixSpec));
        // The whole file must equal the kept text exactly, so any change in field order or number
        // formatting fails here.
        EXPECT_EQ(ReadWholeFile(path), kept.text);

        // Fresh outputs, so the load must fill in every value itself.
        int seed = 0;
        CHsvColor hsv;
        CMixSpec mix;
        // LoadFilter returns a filter that the caller owns. The unique_ptr deletes it at the end
        // of each pass.
        std::unique_ptr<CFilter> read(LoadFilter(path.c_str(), &seed, &hsv, &mix));
        ASSERT_TRUE(read);
        // Only the loaded filter is compared with the saved one. The seed, colour settings and mix
        // read back are not checked here.
        EXPECT_TRUE(read->IsEqual(spec.GetFilter()));
    }
    // Checked once, after all forty entries, so a message from any save or load fails the test.
    EXPECT_TRUE(boxes.messages.empty());
}
