// EPS files are placed by their bounding box: the box written is where the
// drawing lands on the page, with the border asked for around it. Checked
// against the ink Ghostscript finds in the file.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <string>

#include "effects/CrossStitch.h"
#include "imaging/DADC.h"
#include "support/PhotoLike.h"
#include "support/TestSupport.h"
#include "support/VectorOutputCheck.h"

namespace {

struct Box {
    double left = 0, bottom = 0, right = 0, top = 0;
};

// The box a line of text holds after the key, when it does.
bool ReadBox(const std::string& text, const std::string& key, Box* box)
{
    const size_t at = text.find(key);
    return at != std::string::npos &&
           std::sscanf(text.c_str() + at + key.size(), "%lf %lf %lf %lf", &box->left, &box->bottom, &box->right,
                       &box->top) == 4;
}

// Where Ghostscript's bounding box device finds ink in the file, to a
// fraction of a point.
bool InkBox(const std::string& path, Box* box)
{
    const std::string command = "gs -q -dSAFER -dBATCH -dNOPAUSE -sDEVICE=bbox '" + path + "' 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe)
        return false;
    std::string output;
    char chunk[256];
    while (std::fgets(chunk, sizeof chunk, pipe))
        output += chunk;
    return pclose(pipe) == 0 && ReadBox(output, "%%HiResBoundingBox:", box);
}

int InkPixels(const RenderedPage& page)
{
    int ink = 0;
    for (size_t i = 0; i + 2 < page.pixels.size(); i += 3)
        ink += page.pixels[i] < 250 || page.pixels[i + 1] < 250 || page.pixels[i + 2] < 250;
    return ink;
}

}  // namespace

TEST(EpsBox, HoldsTheDrawingWhereItLandsWithTheBorderAround)
{
    if (!HaveGhostscript())
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    MessageRecorder boxes;
    TempDir dir;
    constexpr double kBorderPercent = 4.0;
    const SIZE sizes[] = {SIZE(96, 64), SIZE(64, 96), SIZE(80, 80)};
    for (const SIZE& size : sizes) {
        for (int scale : {1, 2}) {
            SCOPED_TRACE(testing::Message() << size.cx << "x" << size.cy << " at " << scale);
            CDADC picture(size);
            PaintPhotoLike(picture);
            const std::string path = dir.file("stitches.eps");
            const VectorOutput out = ApplyWithVectorFile(CCrossStitch(), picture, scale, path, kBorderPercent);
            ASSERT_TRUE(out.ok);
            EXPECT_TRUE(out.text.starts_with("%!PS-Adobe-3.0 EPSF-3.0\n%%BoundingBox: ")) << out.text.substr(0, 80);
            EXPECT_EQ(out.text.find("%%EndDocument"), std::string::npos);
            EXPECT_EQ(out.text.find("%%BeginDocument"), std::string::npos);

            Box written, ink;
            ASSERT_TRUE(ReadBox(out.text, "%%BoundingBox:", &written));
            ASSERT_TRUE(InkBox(path, &ink));
            EXPECT_LE(written.left, ink.left);
            EXPECT_LE(written.bottom, ink.bottom);
            EXPECT_GE(written.right, ink.right);
            EXPECT_GE(written.top, ink.top);
            // The drawing spans 0.84 of the page's width (landscape) or
            // height (any other); the border is a percent of its diagonal.
            const double k = 0.84 * (size.cy < size.cx ? 597.0 / size.cx : 842.0 / size.cy);
            const double border = kBorderPercent / 100.0 * k * std::hypot(size.cx, size.cy) + 1.0;
            EXPECT_GE(written.left, ink.left - border);
            EXPECT_GE(written.bottom, ink.bottom - border);
            EXPECT_LE(written.right, ink.right + border);
            EXPECT_LE(written.top, ink.top + border);

            const RenderedPage page = RenderWithGhostscript(path, path + ".ppm", 72, true);
            ASSERT_FALSE(page.pixels.empty());
            EXPECT_NEAR(page.width, written.right - written.left, 1.0);
            EXPECT_GT(InkPixels(page), page.width * page.height / 20);
        }
    }
    EXPECT_TRUE(boxes.messages.empty());
}
