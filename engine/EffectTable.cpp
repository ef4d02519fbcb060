#include "engine/EffectTable.h"

#include <strings.h>

#include <cstring>

#include "imaging/Logger.h"

// The rows, written in order: nothing is sorted at run time.
const EffectTableRow EffectTable[kNumEffects + 1] = {
    {0, "Abstract", false},  // CAbstract
    {1, "Balla", true},  // CBalla
    {2, "Banya", true},  // CBanya
    {3, "Bathroom Glass", false},  // CBathGlass
    {4, "Beads", false},  // CBeads
    {5, "Bevel", false},  // CBevel
    {6, "Blue China", false},  // CBlueChina
    {7, "Blur", false},  // CBlur
    {8, "Braque", false},  // CBraque
    {9, "Bubbles", true},  // CBubbles
    {10, "Captioned Photo", false},  // CCapPhoto
    {11, "Charcoal Sketch", false},  // CCharcoalSketch
    {12, "Clouds", false},  // CClouds
    {15, "Color Enhancer", false},  // CEnhancer
    {17, "Color Reduction", false},  // CColReduct
    {18, "Color TV", true},  // CColorTV
    {13, "Colored Balls", false},  // CColoredBalls
    {14, "Colored Chrome", false},  // CColoredChrome
    {16, "Colored Contours", false},  // CColConts
    {19, "Composite Image", false},  // CCompositeImage
    {20, "Crazy Paving", false},  // CCrazyP
    {21, "Cross-stitch", true},  // CCrossStitch
    {22, "Cubist", false},  // CCubist
    {23, "Cylindrical Mirror", false},  // CCylMirr
    {24, "Dalmation", false},  // CDalmata
    {25, "Dark Light", false},  // CDarkLight
    {26, "Dice", false},  // CDice
    {27, "Digital Cubist", false},  // CDigitalCubist
    {28, "Ditsies", false},  // CDitsies
    {30, "Double Gradient", false},  // CDropShadow
    {29, "Drips", false},  // CDrips
    {46, "Duo Tone", false},  // CDuoTone
    {99, "Duzevirad", false},  // CRorsch
    {31, "Edges", false},  // CEdges
    {32, "Eighties Photo", false},  // CEighties
    {33, "Ellipse of Light", false},  // CLightEllipse
    {35, "Emboss", false},  // CEmboss
    {36, "Embroidery", true},  // CEmbroid
    {37, "Emergence", false},  // CEmerge
    {34, "Engraved", true},  // CEngraved
    {38, "Ethnic", false},  // CEthnic
    {39, "Explosion", false},  // CExplode
    {41, "Fallen Leaves", true},  // CFleaves
    {42, "Fallen Letters", false},  // CFletters
    {40, "Fauves", true},  // CFauves
    {43, "Flowers", true},  // CFlowers
    {44, "Fur", true},  // CFur
    {45, "Futurist", true},  // CFuturist
    {47, "Glow", false},  // CGlow
    {48, "Glowing Edges", false},  // CGlowingEdges
    {49, "Graded Dots", false},  // CGraddots
    {50, "Haaisi", false},  // CHaaisi
    {51, "Horizon Ripples", false},  // CHorRips
    {52, "Hsv Blur", false},  // CHSVBlur
    {53, "Image Chaos", false},  // CImageChaos
    {54, "Indigo", false},  // CIndigo
    {55, "Infra-Red", false},  // CInfraRed
    {56, "Ivy", true},  // CIvy
    {57, "Kaleidoscope", false},  // CKaleido
    {58, "Klee", true},  // CKlee
    {59, "Lightning", false},  // CLightening
    {61, "Liquid Drops", false},  // CLiquidDrops
    {60, "Liquid Energy", false},  // CLiquidEnergy
    {62, "Mach Speed", false},  // CMachSpeed
    {63, "Mad Painter", false},  // CMadPaint
    {64, "Malevic", false},  // CMalevic
    {65, "Manga Rays", false},  // CManga
    {66, "Miss Registration", false},  // CMissReg
    {67, "Mist", false},  // CMist
    {68, "Mondrian", true},  // CMondrian
    {69, "Monitor", false},  // CMonitor
    {70, "Mosaic", true},  // CMosaic
    {71, "Motion Blur", false},  // CMotionBlur
    {72, "Net", false},  // CNet
    {73, "Newsprint", true},  // CNewsPrint
    {74, "Noise", false},  // CNoise
    {75, "Number Puzzle", false},  // CNumPuzz
    {76, "Old Film", false},  // COldFilm
    {77, "Op Art", true},  // COpArt
    {78, "Parnassum", false},  // CParnas
    {79, "Paws", false},  // CPaws
    {80, "Pearls", false},  // CPearls
    {84, "Peeling Plaster", false},  // CPlaster
    {81, "Pencil Sketch", false},  // CPencilSketch
    {85, "Phases", false},  // CPhases
    {82, "Pixel Distintegration", false},  // CPixelDis
    {83, "Pixelize", true},  // CPixelize
    {86, "Pointilism", false},  // CPointism
    {87, "Polka dots", true},  // CPolka
    {89, "Pop Art", false},  // CPopArt
    {90, "Primitive Art", false},  // CPrimitive
    {91, "Psychedelic", true},  // CPsyche
    {126, "Psychedelic Watercolor", false},  // CWatercolor
    {94, "Radiate", false},  // CRadiate
    {92, "Ragged Edges", false},  // CRaggedEdges
    {93, "Rainbow Circles", false},  // CRainbowCircles
    {95, "Relief Map", false},  // CRelief
    {96, "Reyes", true},  // CReyes
    {97, "Ribbons", false},  // CRibbons
    {100, "Rough Sketch", true},  // CRoughSketch
    {101, "Segmented Image", false},  // CSegmented
    {102, "Sepia", false},  // CSepia
    {103, "Sliced", false},  // CSliced
    {108, "Snow", false},  // CSnow
    {110, "Sonar", false},  // CSonar
    {109, "Sparkle", false},  // CSparkle
    {104, "Spectral Transform", false},  // CSpectral
    {105, "Spider's Web", false},  // CSpidersWeb
    {106, "Spiralize", false},  // CSpiralize
    {107, "Spirals", false},  // CSpirals
    {113, "Star Flash", false},  // CStarFlash
    {111, "Stardust", false},  // CStarDust
    {112, "Striations", false},  // CStriations
    {114, "Stubble Brush", false},  // CStubbleBrush
    {115, "Swarm", true},  // CSwarm
    {116, "Tekno Fragmentation", false},  // CTeknoFrag
    {117, "Text Print", false},  // CTextPrint
    {118, "Textured", false},  // CTextured
    {119, "Tinted Negative", false},  // CNegative
    {120, "Tobey (Mark)", false},  // CTobey
    {121, "Transparent Split", false},  // CBlur2
    {122, "Under Glass", false},  // CUnderGlass
    {123, "Under Water", false},  // CUnderwater
    {124, "Vorticist", true},  // CVorticist
    {88, "Vurazud", false},  // CVurazud
    {128, "Warhol", false},  // CWarhol
    {125, "Warp Print", true},  // CWarpPrint
    {127, "Web Fader", false},  // CWebFade
    {129, "Wood", false},  // CWood
    {98, "Zerev", false},  // CZerev
    {kNoFilterType, "Null", false},
};

int FindEffectRowByName(const char* name)
{
    if (!name)
        return -1;
    for (int i = 0; i < kNumEffects; ++i)
        if (strcasecmp(EffectTable[i].szName, name) == 0)
            return i;
    return -1;
}

const char* GetFilterNameFromType(int type)
{
    for (int i = 0; i < kNumEffects; ++i)
        if (EffectTable[i].iType == type)
            return EffectTable[i].szName;
    return "Unknown Filter";
}

int GetFilterIndexFromType(int type)
{
    for (int i = 0; i < kNumEffects; ++i)
        if (EffectTable[i].iType == type)
            return i;
    gLogger.Log(0, "Unknown filter name: %d", type);
    return 0;
}

bool IsValidFilterType(int type)
{
    for (int i = 0; i < kNumEffects; ++i)
        if (EffectTable[i].iType == type)
            return true;
    return false;
}

int CheckEffectTableOrder(const EffectTableRow* rows, int count)
{
    int reported = 0;
    for (int i = 1; i < count; ++i) {
        if (std::strcmp(rows[i - 1].szName, rows[i].szName) >= 0) {
            gLogger.Log(0, "Filters out of order:\n<%s> and <%s> in Filters", rows[i - 1].szName, rows[i].szName);
            ++reported;
        }
    }
    return reported;
}

int CheckEffectTableOrder() { return CheckEffectTableOrder(EffectTable, kNumEffects); }
