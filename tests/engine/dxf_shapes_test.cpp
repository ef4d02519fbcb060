/*
 * Tests the DXF shape loader, its per-path cache and the listing of shape files. Each test writes
 * drawings into a temporary folder, loads them, and checks the polygons, counts and extents that
 * come back. The listing test points the shape folder at that directory with a scoped override,
 * then checks the sort order and which names count as plain.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/helpers/DxfShapes.h"
#include "imaging/Logger.h"
#include "support/DxfShapeFiles.h"
#include "support/TestSupport.h"

TEST(DxfShapes, PolylinesBecomeClosedPolygonsOfAtMost400Corners)
{
    // The recorder collects message boxes, so the test can check that cutting the long polyline
    // raises none.
    MessageRecorder boxes;
    TempDir dir;
    // 450 points zigzag between y 0 and 0.1 while x climbs from 0 to 449/450, so the loader has to
    // cut this line down to 400 corners.
    std::vector<double> long_line;
    for (int i = 0; i < 450; ++i) {
        long_line.push_back(i / 450.0);
        long_line.push_back((i % 2) / 10.0);
    }
    std::ofstream(dir.file("SHAPE.DXF")) << DxfDrawingOf({{0, 0, 1, 0, 1, 1}, long_line});
    const CDxfShape shape = LoadDxfShape(dir.file("SHAPE.DXF"));
    EXPECT_TRUE(shape.readable);
    EXPECT_EQ(shape.entityCount, 2u);
    ASSERT_EQ(shape.polygons.size(), 2u);
    EXPECT_TRUE(shape.polygons[0].IsClosed());
    EXPECT_EQ(shape.polygons[0].GetNumVertices(), 3u);
    EXPECT_EQ(shape.polygons[1].GetNumVertices(), 400u);
    EXPECT_TRUE(boxes.messages.empty()) << "no box per extra corner";
    // The largest x comes from the triangle's corner at 1, because the long line stays below 1.
    EXPECT_NEAR(shape.extentMax.x, 1.0, 1e-6);

    // A file that does not exist gives an unreadable shape with no polygons, not a failure.
    const CDxfShape missing = LoadDxfShape(dir.file("NONE.DXF"));
    EXPECT_FALSE(missing.readable);
    EXPECT_TRUE(missing.polygons.empty());
}

TEST(DxfShapes, TheCacheReadsEachFileOnce)
{
    TempDir dir;
    std::ofstream(dir.file("A.DXF")) << DxfDrawingOf({{0, 0, 1, 0, 1, 1}});
    CDxfShapeCache cache;
    const CDxfShape& first = cache.Get(dir.file("A.DXF"));
    // The file is overwritten after the first Get, and the second Get still returns the same
    // object, so the cache read the file only once.
    std::ofstream(dir.file("A.DXF")) << "changed\n";
    EXPECT_EQ(&cache.Get(dir.file("A.DXF")), &first);
    EXPECT_EQ(first.polygons.size(), 1u);
}

TEST(DxfShapes, ShapeFilesAreListedSortedAndNamesStayInTheirFolder)
{
    TempDir dir;
    for (const char* name : {"SPARKLE-Z.DXF", "sparkle-a.dxf", "SPARKLE-M.DXF", "OTHER.DXF"})
        std::ofstream(dir.file(name)) << "x";
    const ScopedDxfDir scoped(dir.path().string());
    const std::vector<std::string> files = ListDxfShapeFiles("SPARKLE-*.DXF");
    ASSERT_EQ(files.size(), 3u);
    // Names match the pattern in either case and sort by byte value, so uppercase names come
    // before sparkle-a.dxf.
    EXPECT_EQ(files[0], dir.file("SPARKLE-M.DXF"));
    EXPECT_EQ(files[1], dir.file("SPARKLE-Z.DXF"));
    EXPECT_EQ(files[2], dir.file("sparkle-a.dxf"));

    // Empty names, dot entries and anything holding a slash or backslash are refused. A name that
    // merely starts with ".." is allowed.
    for (const char* bad : {"", ".", "..", "../CAT", "a/b", "a\\b", "/etc/passwd"})
        EXPECT_FALSE(IsPlainShapeName(bad)) << bad;
    for (const char* good : {"CAT", "cat", "BIG CAT", "..CAT"})
        EXPECT_TRUE(IsPlainShapeName(good)) << good;
}
