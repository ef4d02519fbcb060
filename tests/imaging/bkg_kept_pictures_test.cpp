// Every background design drawn as it was when the rings and lines were
// stroked one by one: the pictures of the stroked designs are kept here as
// checksums, one per geometry and canvas size over every shading, centre
// and angle, so that any faster drawing must give the same pixels.
//
// VARIST_BKG_KEPT_PRINT=1 prints the checksums of the current drawing in the
// form of the table below.
#include "imaging/Bkg.h"
#include "imaging/DADC.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr COLORREF kUntouched = RGB(255, 0, 255);

// A canvas size; inset designs are drawn into a sub-rectangle of a larger
// canvas, the others over the whole canvas. Sizes come in pairs at 1x and 2x.
struct KeptSize {
    int width;
    int height;
    bool inset;
};

constexpr KeptSize kSizes[] = {
    {1, 1, false},   {2, 2, false},  {7, 5, true},    {14, 10, true},  {48, 36, false},
    {96, 72, false}, {61, 43, true}, {122, 86, true}, {33, 90, false}, {66, 180, false},
};

struct ColourPair {
    COLORREF first;
    COLORREF second;
};
constexpr ColourPair kColours[] = {{RGB(0, 0, 0), RGB(255, 255, 255)}, {RGB(10, 200, 30), RGB(250, 40, 120)}};

constexpr double kRipples[] = {0.0, 0.4, 0.5, 1.0, 7.3, 16.6, 50.0};
constexpr double kCentres[][2] = {{0.5, 0.5}, {0.0, 0.0}, {1.0, 1.0}, {0.13, 0.77}, {-0.4, 1.3}, {1e12, -1e12}};
constexpr double kAngles[] = {0.0, 1.0, 30.0, 45.0, 70.0, 90.0, -33.3, 135.0, 180.0, -180.0, -90.0, 123.4, -0.5};

std::uint64_t Fnv(std::uint64_t hash, const BYTE* bytes, size_t n)
{
    for (size_t i = 0; i < n; ++i) {
        hash ^= bytes[i];
        hash *= 1099511628211ULL;
    }
    return hash;
}

// The design over a canvas that starts magenta, so that pixels no ring
// reaches are seen too.
std::uint64_t DrawnChecksum(const CBkg& bkg, const KeptSize& size)
{
    const int border = size.inset ? 3 : 0;
    CDADC canvas(size.width + 2 * border, size.height + border, kUntouched);
    if (size.inset) {
        const RECT r(border, border, border + size.width, border + size.height);
        bkg.DrawIntoDC(canvas.m_pDC, &r);
    } else {
        bkg.DrawIntoDADC(&canvas);
    }
    std::uint64_t hash = 1469598103934665603ULL;
    for (int y = 0; y < canvas.Height(); ++y)
        hash = Fnv(hash, canvas.Row(y), 3 * static_cast<size_t>(canvas.Width()));
    return hash;
}

// Every design of the geometry that the table varies: shadings and colours,
// and the centres (circles, ellipses) or angles (tilted bands).
std::vector<CBkg> DesignsOf(int geom)
{
    std::vector<CBkg> designs;
    for (const ColourPair& colours : kColours)
        for (double ripple : kRipples) {
            CBkg bkg;
            bkg.m_Geom = geom;
            bkg.m_Col1 = colours.first;
            bkg.m_Col2 = colours.second;
            bkg.m_RippleFreq = ripple;
            if (geom == CBkg::kCircular || geom == CBkg::kElliptical) {
                for (const auto& centre : kCentres) {
                    bkg.m_Center = CVec(centre[0], centre[1], 0.0);
                    designs.push_back(bkg);
                }
            } else if (geom == CBkg::kTilted) {
                for (double angle : kAngles) {
                    bkg.m_DegsAngle = angle;
                    designs.push_back(bkg);
                }
            } else {
                designs.push_back(bkg);
            }
        }
    return designs;
}

std::uint64_t GroupChecksum(int geom, const KeptSize& size)
{
    std::uint64_t hash = 1469598103934665603ULL;
    for (const CBkg& bkg : DesignsOf(geom)) {
        const std::uint64_t one = DrawnChecksum(bkg, size);
        hash = Fnv(hash, reinterpret_cast<const BYTE*>(&one), sizeof one);
    }
    return hash;
}

constexpr int kGeoms[] = {CBkg::kLeftRight, CBkg::kTopBottom, CBkg::kCircular, CBkg::kElliptical, CBkg::kTilted};

// [geometry][size], as kGeoms and kSizes.
constexpr std::uint64_t kKept[5][10] = {
    {0x469041aaa77254aaULL, 0x75ad2cfe418cffbeULL, 0x7afb14f44cdff853ULL, 0xc3b0a625ecd81c7fULL, 0xfed67b71fab35fe3ULL,
     0xf3556efe42db3726ULL, 0xef1fb748e20390ccULL, 0xbaa57ce87ba21c2fULL, 0xd4b17af937b4cca2ULL, 0x99330baf28b1fc36ULL},
    {0x6965c0724bc77f51ULL, 0x2a0ba1f851258b0bULL, 0x886b09e13cda8a61ULL, 0xc7a4d7dba3e8ea57ULL, 0x802d09b04c19e238ULL,
     0xac96a61ffa05ad4fULL, 0x330d9e1835ff0276ULL, 0x9fa62c014752c4ebULL, 0x3f8f53da461db81bULL, 0x177a5cd7d612feefULL},
    {0xbc4ccdd93b437303ULL, 0xd94fdad8d20db1f8ULL, 0x8e6f30a0b37c28ccULL, 0x50664d6d799b38d5ULL, 0x41071d6dbed7c8f8ULL,
     0x88a15744404b3435ULL, 0x20736e4e2cf47a92ULL, 0xc02ce87ca23ea553ULL, 0x05445a73fd4e04f3ULL, 0x1af9a97f28f09a99ULL},
    {0x21c9e4d56040a5a4ULL, 0xd94fdad8d20db1f8ULL, 0x7dadd3c87a941a20ULL, 0x532a103ba5c0f047ULL, 0xd5abeb8f5c0dce9cULL,
     0xc311074fa1298210ULL, 0x510bcdb9656c4a94ULL, 0x528d7b66cbe0b7e7ULL, 0xa217ad130af4d533ULL, 0xea51c8452e88b192ULL},
    {0xef36d514868cc742ULL, 0xcaac40a3c9c5bbaaULL, 0xc756067641def139ULL, 0xa8fd9505d625d2bbULL, 0xb85ece75fcf11b9aULL,
     0x7c136be4c654a815ULL, 0x20b3d553f4675ed0ULL, 0xaf4a51206e54402cULL, 0x4c270b79f0264b96ULL, 0x467ed10992df5ba6ULL},
};

} // namespace

TEST(BkgKeptPictures, EveryGeometryDrawsTheKeptPictures)
{
    const bool print = std::getenv("VARIST_BKG_KEPT_PRINT") != nullptr;
    for (size_t g = 0; g < std::size(kGeoms); ++g) {
        if (print)
            std::printf("    {");
        for (size_t s = 0; s < std::size(kSizes); ++s) {
            const std::uint64_t got = GroupChecksum(kGeoms[g], kSizes[s]);
            if (print)
                std::printf("0x%016llxULL,%s", static_cast<unsigned long long>(got), s % 3 == 2 ? "\n     " : " ");
            else
                EXPECT_EQ(got, kKept[g][s])
                    << "geometry " << kGeoms[g] << ", " << kSizes[s].width << " x " << kSizes[s].height;
        }
        if (print)
            std::printf("},\n");
    }
}
