// The read-only data the program ships: shape files and texture images hold
// what the effects that load them by name expect.
#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "SourceDirs.h"
#include "imaging/DADC.h"
#include "imaging/DxfFile.h"
#include "imaging/ImageFiles.h"
#include "imaging/Utils.h"
#include "support/TestSupport.h"

namespace {

// Both folders are read from under VARIST_SOURCE_DATA_DIR, a macro from SourceDirs.h.
const std::string kDxfDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/DxfFiles");
const std::string kTextureDir = JoinPath(VARIST_SOURCE_DATA_DIR, "ReadOnlyData/Textures");

// Every texture the program ships.
std::vector<std::string> ShippedTextures()
{
    // The two patterns have different prefixes, so the concatenated list names no file twice.
    std::vector<std::string> all = ListFilesNoCase(kTextureDir.c_str(), "Texture-*.JPG");
    const std::vector<std::string> charcoal = ListFilesNoCase(kTextureDir.c_str(), "Charcoal*.JPG");
    all.insert(all.end(), charcoal.begin(), charcoal.end());
    return all;
}

// The grey levels of a texture, (red + green + blue) / 3 of every pixel.
struct Tones {
    // Population deviation: the sum of squares is divided by the pixel count, not by one less.
    double deviation = 0;  // standard deviation
    int low = 0;           // 1st percentile
    int high = 0;          // 99th percentile
};

// Percentiles are read by index from the sorted levels: a 512 x 512 texture has 262144 levels, so
// low is levels[2621] and high is levels[259522].
Tones TonesOf(const CDADC& picture)
{
    std::vector<int> levels;
    levels.reserve(static_cast<size_t>(picture.Width()) * picture.Height());
    double sum = 0;
    for (int y = 0; y < picture.Height(); ++y)
        for (int x = 0; x < picture.Width(); ++x) {
            const COLORREF c = picture.GetPixelClamped(x, y);
            // Integer division truncates, e.g. (255 + 255 + 254) / 3 = 254.
            levels.push_back((GetRValue(c) + GetGValue(c) + GetBValue(c)) / 3);
            sum += levels.back();
        }
    Tones tones;
    // An empty picture leaves all three fields at 0, and indexing the empty vector below is
    // skipped.
    if (levels.empty())
        return tones;
    const double mean = sum / static_cast<double>(levels.size());
    double squares = 0;
    for (int v : levels)
        squares += (v - mean) * (v - mean);
    tones.deviation = std::sqrt(squares / static_cast<double>(levels.size()));
    std::sort(levels.begin(), levels.end());
    tones.low = levels[levels.size() / 100];
    // For any non-empty vector, size * 99 / 100 is below size, so the index stays in range.
    tones.high = levels[levels.size() * 99 / 100];
    return tones;
}

}  // namespace

TEST(ShippedData, SparkleShapesAreOneClosedPolylineWithinAUnit)
{
    // Records the messages raised while the files load, and the last check requires there to be
    // none.
    MessageRecorder boxes;
    const std::vector<std::string> files = ListFilesNoCase(kDxfDir.c_str(), "SPARKLE-*.DXF");
    // At least 4 and at most 32 sparkle shapes.
    ASSERT_GE(files.size(), 4u);
    EXPECT_LE(files.size(), 32u);
    for (const std::string& name : files) {
        CDxfFile dxf(JoinPath(kDxfDir, name).c_str(), nullptr, 0);
        // ASSERT ends the test at the first bad file, since the cast below reads entity 0.
        ASSERT_EQ(dxf.GetEntityCount(), 1u) << name;
        const auto* pline = dynamic_cast<const CDxfPline*>(dxf.GetEntityPtr(0));
        ASSERT_NE(pline, nullptr) << name;
        EXPECT_EQ(pline->GetTypeId(), kDxfPline);
        EXPECT_TRUE(pline->IsClosed()) << name;
        EXPECT_GE(pline->GetNumVertices(), 3u);
        EXPECT_LE(pline->GetNumVertices(), 400u);
        CVec lo, hi;
        // The extents must be at most 1 unit wide and tall, and more than half a unit wide.
        dxf.GetExtents(&lo, &hi, CVec());
        EXPECT_LE(hi.x - lo.x, 1.0) << name;
        EXPECT_LE(hi.y - lo.y, 1.0) << name;
        EXPECT_GT(hi.x - lo.x, 0.5) << name;
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ShippedData, PawShapesArePolylinesAroundTheOrigin)
{
    MessageRecorder boxes;
    const std::vector<std::string> files = ListFilesNoCase(kDxfDir.c_str(), "PAW-*.DXF");
    ASSERT_GE(files.size(), 3u);
    // The Paws effect's default shape, by the name it asks for.
    CDxfFile cat(JoinPath(kDxfDir, "PAW-CAT.Dxf").c_str(), nullptr, 0);
    EXPECT_GE(cat.GetEntityCount(), 3u);
    for (const std::string& name : files) {
        CDxfFile dxf(JoinPath(kDxfDir, name).c_str(), nullptr, 0);
        // Every paw file has two or more entities, each a polyline of 3 to 400 vertices, and its
        // extents lie inside the square from -1 to 1 around the origin.
        ASSERT_GE(dxf.GetEntityCount(), 2u) << name;
        for (unsigned i = 0; i < dxf.GetEntityCount(); ++i) {
            const auto* pline = dynamic_cast<const CDxfPline*>(dxf.GetEntityPtr(i));
            ASSERT_NE(pline, nullptr) << name;
            EXPECT_GE(pline->GetNumVertices(), 3u);
            EXPECT_LE(pline->GetNumVertices(), 400u);
        }
        CVec lo, hi;
        dxf.GetExtents(&lo, &hi, CVec());
        EXPECT_GE(lo.x, -1.0) << name;
        EXPECT_GE(lo.y, -1.0) << name;
        EXPECT_LE(hi.x, 1.0) << name;
        EXPECT_LE(hi.y, 1.0) << name;
    }
    EXPECT_TRUE(boxes.messages.empty());
}

TEST(ShippedData, TexturesAreSmall512PixelJpegsThatLoad)
{
    for (const char* required : {"Texture-1.JPG", "Charcoal-Type-I.JPG"})
        EXPECT_TRUE(FileExists(JoinPath(kTextureDir, required).c_str())) << required;
    const std::vector<std::string> textures = ListFilesNoCase(kTextureDir.c_str(), "Texture-*.JPG");
    const std::vector<std::string> charcoal = ListFilesNoCase(kTextureDir.c_str(), "Charcoal*.JPG");
    EXPECT_GE(textures.size(), 3u);
    EXPECT_GE(charcoal.size(), 2u);
    for (const std::vector<std::string>* list : {&textures, &charcoal}) {
        for (const std::string& name : *list) {
            const std::string path = JoinPath(kTextureDir, name);
            // Under 150 KiB on disk, i.e. below 153600 bytes.
            EXPECT_LT(ReadWholeFile(path).size(), 150u * 1024u) << name;
            const auto picture = LoadImageFile(path.c_str());
            ASSERT_NE(picture, nullptr) << name;
            EXPECT_EQ(picture->Width(), 512) << name;
            EXPECT_EQ(picture->Height(), 512) << name;
        }
    }
}

// The effects shade the picture with a texture (Textured multiplies its
// crayons by it, Charcoal Sketch shows it where the picture is dark): a flat
// or pale texture leaves no visible mark, so each one spans most of the
// tonal range with a wide spread.
TEST(ShippedData, TexturesSpanMostOfTheTonalRange)
{
    MessageRecorder boxes;
    const std::vector<std::string> textures = ShippedTextures();
    ASSERT_GE(textures.size(), 5u);
    for (const std::string& name : textures) {
        const auto picture = LoadImageFile(JoinPath(kTextureDir, name).c_str());
        ASSERT_NE(picture, nullptr) << name;
        const std::unique_ptr<CDADC> canvas(CDADC::CreateBitmapDADC(picture.get(), 0, RGB(0, 0, 0)));
        ASSERT_NE(canvas, nullptr) << name;
        const Tones tones = TonesOf(*canvas);
        // The bars are 0.12 * 255 = 30.6 levels of deviation and 0.6 * 255 = 153 levels between
        // the 1st and 99th percentiles.
        EXPECT_GE(tones.deviation, 0.12 * 255) << name;
        EXPECT_GE(tones.high - tones.low, 0.6 * 255) << name << ": " << tones.low << ".." << tones.high;
    }
    EXPECT_TRUE(boxes.messages.empty());
}
