/*
 * Tests CPsOp, which writes drawing calls as PostScript or EPS text to a file named at
 * construction and picks the kind from the extension. Calls come in a fixed order: WriteHeader
 * opens the file and writes the header, optionally with a page mapping. Drawing calls append
 * fragments, and WriteEndAndClose adds the trailer, closes the file and leaves the writer unnamed.
 * Render runs that sequence and returns the text, so whole outputs can be compared byte for byte;
 * the last test renders through Ghostscript when it is installed.
 */
#include "imaging/PsOp.h"

#include <cmath>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/Geometry.h"
#include "support/TestSupport.h"

namespace {

// The text of the file a writer produces for one render.
template <class Draw>
std::string Render(const std::string& path, const SIZE& page, double border, Draw draw)
{
    // The border is a percent; WriteHeader must come first, since drawing calls made before it
    // write nothing.
    CPsOp ps(path.c_str(), page, border);
    ps.WriteHeader();
    draw(ps);
    // Closing here means the read below sees the finished file.
    ps.WriteEndAndClose();
    return ReadWholeFile(path);
}

// Counts bytes below 128, that is, dark channel values, whatever channel they belong to.
size_t CountDarkBytes(const std::vector<unsigned char>& pixels)
{
    size_t dark = 0;
    for (unsigned char v : pixels)
        dark += v < 128 ? 1 : 0;
    return dark;
}

}  // namespace

TEST(PsOp, NamesChooseTheKindOrLeaveTheWriterIdle)
{
    MessageRecorder boxes;
    const SIZE page(300, 400);
    struct Case {
        const char* name;
        const char* stored;
        int kind;
    };
    // A name without an extension gets .PS appended, even when a folder name contains a dot. .eps
    // selects EPS and .ps in any case is kept as given, while another extension clears the name
    // and shows a box.
    for (const Case& c : {Case{"/tmp/out", "/tmp/out.PS", CPsOp::kPostScript},
                          Case{"/tmp/out.eps", "/tmp/out.eps", CPsOp::kEps},
                          Case{"/tmp/out.Ps", "/tmp/out.Ps", CPsOp::kPostScript},
                          Case{"/tmp/dir.v2/out", "/tmp/dir.v2/out.PS", CPsOp::kPostScript},
                          Case{"/tmp/out.ai", "", CPsOp::kPostScript}}) {
        CPsOp ps(c.name, page, -10);
        EXPECT_EQ(ps.GetFileName(), c.stored) << c.name;
        EXPECT_EQ(ps.GetType(), c.kind) << c.name;
        // A negative border is stored as its magnitude.
        EXPECT_EQ(ps.GetBorderPercent(), 10.0);
    }
    EXPECT_TRUE(boxes.Saw("Incorrect extension for vector file:/tmp/out.ai"));

    // A null name is reported and leaves the writer unnamed.
    CPsOp none(nullptr, page, 0);
    EXPECT_TRUE(boxes.Saw("CPsOp::SetData, NULL name"));
    EXPECT_TRUE(none.GetFileName().empty());
}

TEST(PsOp, PostScriptFileHoldsHeaderMappingFragmentsAndTrailer)
{
    TempDir dir;
    const std::string text = Render(dir.file("out.ps"), SIZE(300, 400), 10, [](CPsOp& ps) {
        // The mapping is written where it is called, after the header, as a scale line and a
        // translate line.
        ps.ScaleAndTranslate(1, -1, 0, -400);
        // Components are written as fractions of 255, so 51 becomes 0.2.
        ps.SetColor(RGB(255, 0, 51));
        ps.SetLineWidth(2);
        ps.WriteLine(0, 0, 10, 10);
        const POINT pts[3] = {{0, 0}, {10, 0}, {10, 10}};
        ps.FillPolygon(pts, 3);
        // A stroked polygon needs three points, while a polyline draws with two.
        ps.StrokePolygon(pts, 2);  // too few points: nothing
        ps.Polyline(pts, 2);
        // The circle is four arct corners around its bounding square, starting at the rightmost
        // point (7,5).
        ps.FillCircle(5, 5, 2);
        ps.FillCircle(5, 5, 0);  // no radius: nothing
        const RECT box(1, 2, 3, 4);
        // The rectangle's colour is set first, then the path runs from (left, top) around the four
        // corners.
        ps.StrokeRect(&box, RGB(0, 0, 0));
    });
    const std::string expected =
        "%!PS-Adobe-3.0\n1 setlinecap\n1 setlinejoin\n"
        "\n\n    1.000000    -1.000000 scale\n    0.000000  -400.000000 translate\n"
        "1.000000 0.000000 0.200000 setrgbcolor\n"
        "2.000000 setlinewidth\n"
        "0.000000 0.000000 moveto 10.000000 10.000000 lineto stroke\n"
        "newpath\n0.000000 0.000000 moveto\n  10.000000 0.000000 lineto\n  10.000000 10.000000 lineto\n"
        "  closepath\n    fill\n"
        "0.000000 0.000000 moveto\n  10.000000 0.000000 lineto\n  stroke\n"
        "7.000000 5.000000 moveto\n"
        "  7.000000 7.000000 5.000000 7.000000 2.000000 arct\n"
        "  3.000000 7.000000 3.000000 5.000000 2.000000 arct\n"
        "  3.000000 3.000000 5.000000 3.000000 2.000000 arct\n"
        "  7.000000 3.000000 7.000000 5.000000 2.000000 arct\n"
        "  closepath fill\n"
        "0.000000 0.000000 0.000000 setrgbcolor\n"
        "1.000000 2.000000 moveto 3.000000 2.000000 lineto\n  3.000000 4.000000 lineto\n"
        "  1.000000 4.000000 lineto\n  closepath\n  stroke\n"
        "showpage\n";
    // A PostScript header also sets round line caps and joins, and showpage ends the file.
    EXPECT_EQ(text, expected);
}

TEST(PsOp, EpsBoundingBoxAddsThePercentOfTheDiagonal)
{
    TempDir dir;
    struct Case {
        double border;
        const char* box;
    };
    // The box grows by the border percent of the page diagonal: 300 by 400 has diagonal 500, so 10
    // percent adds 50 on each side. A border of -10 acts like 10.
    for (const Case& c : {Case{10, "%%BoundingBox: -50 -50 350 450\n"}, Case{0, "%%BoundingBox: 0 0 300 400\n"},
                          Case{-10, "%%BoundingBox: -50 -50 350 450\n"}}) {
        // An EPS header holds only the version line and the bounding box, without the cap and join
        // settings.
        const std::string text = Render(dir.file("out.EPS"), SIZE(300, 400), c.border, [](CPsOp&) {});
        EXPECT_EQ(text, std::string("%!PS-Adobe-3.0 EPSF-3.0\n") + c.box + "showpage\n") << c.border;
    }
}

// With a page mapping the header is followed by its scale and translate, and
// an EPS box encloses the drawing where the mapping puts it (y up the page),
// grown by the border percent of its diagonal there and rounded outwards.
TEST(PsOp, EpsBoundingBoxIsWhereTheMappingPutsTheDrawing)
{
    TempDir dir;
    CPsPageMapping mapping;
    mapping.size = SIZE(300, 400);
    mapping.sx = 0.5;
    mapping.sy = -0.5;
    mapping.tx = 100;
    mapping.ty = -1000;  // x 50..200, y 300..500: 150 x 200, diagonal 250
    const std::string scaleAndTranslate =
        "\n\n    0.500000    -0.500000 scale\n  100.000000 -1000.000000 translate\n";
    struct Case {
        double border;
        const char* box;
    };
    // Half a percent of 250 is 1.25, so 50 - 1.25 = 48.75 rounds outward to 48 and 500 + 1.25
    // rounds up to 502.
    for (const Case& c : {Case{0, "%%BoundingBox: 50 300 200 500\n"}, Case{10, "%%BoundingBox: 25 275 225 525\n"},
                          Case{0.5, "%%BoundingBox: 48 298 202 502\n"}}) {
        const std::string path = dir.file("mapped.eps");
        CPsOp ps(path.c_str(), SIZE(3000, 4000), c.border);  // the mapping's size decides
        ps.WriteHeader(mapping);
        ps.WriteEndAndClose();
        EXPECT_EQ(ReadWholeFile(path), std::string("%!PS-Adobe-3.0 EPSF-3.0\n") + c.box + scaleAndTranslate + "showpage\n")
            << c.border;
    }
    // PostScript keeps its header; the mapping follows it.
    const std::string path = dir.file("mapped.ps");
    CPsOp ps(path.c_str(), SIZE(300, 400), 10);
    ps.WriteHeader(mapping);
    ps.WriteEndAndClose();
    // The mapping lines match the EPS ones; only the header differs.
    EXPECT_EQ(ReadWholeFile(path), "%!PS-Adobe-3.0\n1 setlinecap\n1 setlinejoin\n" + scaleAndTranslate + "showpage\n");
}

TEST(PsOp, OnlyAnOpenFileIsWritten)
{
    MessageRecorder boxes;
    TempDir dir;
    const std::string path = dir.file("out.ps");
    CPsOp ps(path.c_str(), SIZE(10, 10), 0);
    ps.WriteLine(0, 0, 1, 1);  // before the header: nothing, no file
    // No file exists yet, since WriteHeader is what creates it.
    EXPECT_FALSE(std::ifstream(path).good());
    ps.WriteHeader();
    ps.WriteEndAndClose();
    const std::string closed = ReadWholeFile(path);
    EXPECT_TRUE(ps.GetFileName().empty());  // idle until named again
    ps.WriteLine(0, 0, 1, 1);
    ps.WriteHeader();
    ps.WriteEndAndClose();
    // After closing, the writer has no name, so a second header and more drawing leave the file
    // unchanged.
    EXPECT_EQ(ReadWholeFile(path), closed);

    CPsOp bad((dir.file("no/such/folder") + "/out.ps").c_str(), SIZE(10, 10), 0);
    bad.WriteHeader();
    // A path in a missing folder leaves the writer closed and unnamed, and the logged error names
    // the path.
    EXPECT_FALSE(bad.IsOpen());
    EXPECT_TRUE(bad.GetFileName().empty());
    EXPECT_EQ(gLogger.GetPendingError(),
              "Can't open vector file:\n" + dir.file("no/such/folder") + "/out.ps\nthe folder does not exist.");
}

TEST(PsOp, LinesWithCoordinatesThatAreNotNumbersAreNotWritten)
{
    MessageRecorder boxes;
    TempDir dir;
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const double inf = std::numeric_limits<double>::infinity();
    const std::string text = Render(dir.file("out.ps"), SIZE(10, 10), 0, [&](CPsOp& ps) {
        // These two lines have a NaN or infinite coordinate, so they are dropped and logged; only
        // the third is written.
        ps.WriteLine(nan, 0, 1, 1);
        ps.WriteLine(0, -inf, 1, 1);
        ps.WriteLine(0, 0, 1, 2);
    });
    EXPECT_EQ(text.find("nan"), std::string::npos);
    EXPECT_EQ(text.find("inf"), std::string::npos);
    EXPECT_NE(text.find("0.000000 0.000000 moveto 1.000000 2.000000 lineto stroke\n"), std::string::npos);
    EXPECT_NE(gLogger.GetPendingError().find("Strange coordinate in WriteLine"), std::string::npos);
}

TEST(PsOp, AssignmentNeverSharesAnOpenFile)
{
    MessageRecorder boxes;
    TempDir dir;
    CPsOp open(dir.file("a.ps").c_str(), SIZE(10, 20), 5);
    open.WriteHeader();
    CPsOp named(dir.file("b.eps").c_str(), SIZE(30, 40), 7);
    // Assigning from an open writer is logged and keeps the target's own name, so two writers
    // never share one file.
    named = open;
    EXPECT_EQ(named.GetFileName(), dir.file("b.eps"));
    EXPECT_NE(gLogger.GetPendingError().find("CPsOp::operator= with non NULL file pointers"), std::string::npos);

    CPsOp idle;
    // From an unopened source, assignment copies the name, kind and page size.
    idle = named;
    EXPECT_EQ(idle.GetFileName(), dir.file("b.eps"));
    EXPECT_EQ(idle.GetType(), CPsOp::kEps);
    EXPECT_EQ(idle.GetPageSize(), SIZE(30, 40));
    // A copy of an open writer comes out closed and unnamed.
    const CPsOp copyOfOpen(open);
    EXPECT_FALSE(copyOfOpen.IsOpen());
    EXPECT_TRUE(copyOfOpen.GetFileName().empty());
    const CPsOp copyOfIdle{CPsOp()};
    EXPECT_TRUE(copyOfIdle.GetFileName().empty());  // an idle copy names no file
    // Reset closes the file but keeps the page size.
    open.Reset();
    EXPECT_FALSE(open.IsOpen());
    EXPECT_EQ(open.GetPageSize(), SIZE(10, 20));
}

TEST(PsOp, GhostscriptRendersWrittenPostScriptAndEps)
{
    // Without Ghostscript the test is skipped rather than failed.
    if (!HaveGhostscript())
        GTEST_SKIP() << "Ghostscript (gs) is not installed";
    TempDir dir;
    auto draw = [](double height) {
        return [height](CPsOp& ps) {
            // The flip height is 792 for the .ps file and the drawing's own 200 for the .eps file,
            // so the drawing lands on the rendered page in both.
            ps.ScaleAndTranslate(1, -1, 0, -height);
            ps.SetLineWidth(6);
            const RECT box(20, 20, 180, 180);
            ps.FillRect(&box, RGB(0, 0, 0));
            ps.SetColor(RGB(200, 0, 0));
            ps.StrokeCircle(100, 100, 60);
            const CVec centre(100, 100, 0);
            ps.ArcAngles(&centre, 40, 0, 270);
            const POINT tri[3] = {{30, 170}, {100, 30}, {170, 170}};
            ps.StrokePolygon(tri, 3);
        };
    };
    for (const char* name : {"render.ps", "render.eps"}) {
        const std::string path = dir.file(name);
        Render(path, SIZE(200, 200), 5, draw(std::string(name) == "render.ps" ? 792 : 200));
        const RenderedPage page = RenderWithGhostscript(path, dir.file("out.ppm"));
        ASSERT_FALSE(page.pixels.empty()) << name << " did not render";
        // More than 100 dark bytes show that the filled black square reached the rendered image.
        EXPECT_GT(CountDarkBytes(page.pixels), 100u) << name << " rendered blank";
    }
}
