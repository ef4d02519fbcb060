/*
 * Tests the node network: how its parameters are clamped, where nodes fall on an unjittered square
 * grid, which links are chosen, how degenerate fields behave, and how the liner (for links) and
 * the noder (for nodes) drawers work in the primitive, ivy and ditsies styles. The helpers build
 * parameters that point at a byte field, plus single nodes and links, so that the drawers can be
 * called without building a network. The fixture clears the global abort flag and seeds the random
 * generator before each test, so jitter and random drawing give the same result on every run.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/helpers/NetworkDrawers.h"
#include "engine/helpers/NodeNetwork.h"
#include "imaging/PsOp.h"
#include "imaging/Random.h"
#include "support/FieldSupport.h"
#include "support/RandomDraws.h"
#include "support/TestCanvas.h"
#include "support/TestSupport.h"

namespace {

// Only the field's data pointer is stored, so the vector must outlive both the parameters and any
// network built from them.
CNodeNetworkParams MakeParams(const std::vector<BYTE>& field, int w, int h)
{
    CNodeNetworkParams p;
    p.pField = field.data();
    p.size = SIZE(w, h);
    return p;
}

// Square tiles, target tiles across, candidates at the tile centres.
CNodeNetworkParams UnjitteredSquares(const std::vector<BYTE>& field, int w, int h, unsigned target)
{
    CNodeNetworkParams p = MakeParams(field, w, h);
    p.iGridType = 0;
    p.dAreaPcent = 0.0;
    p.uNodeTarget = target;
    return p;
}

CFFPnt Node(int x, int y, int value = 127)
{
    CFFPnt n;
    n.m_iValue = value;
    n.m_Pos = POINT(x, y);
    return n;
}

CConnex Link(int a, int b)
{
    CConnex c;
    c.m_iNode1 = a;
    c.m_iNode2 = b;
    return c;
}

double Distance(const CFFPnt& a, const CFFPnt& b)
{
    // Euclidean distance between two node positions; for grid neighbours 10 pixels apart it is
    // exactly 10.0, so exact comparisons hold.
    return std::hypot(a.m_Pos.x - b.m_Pos.x, a.m_Pos.y - b.m_Pos.y);
}

class NetworkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // bAbort is global and one drawing test sets it, so it is cleared both before and after
        // each test to keep the others from being stopped.
        bAbort = 0;
        // A fixed seed makes candidate jitter and the random shapes, colours and leaves repeatable
        // from run to run.
        SeedRandom(11);
    }
    void TearDown() override { bAbort = 0; }
    MessageRecorder recorder;
};

}  // namespace

// ---- Building

TEST_F(NetworkTest, ParametersOutsideTheirRangesTakeTheirDefaults)
{
    // Each row gives inputs, then what the clamp must return. The first two rows fall just below
    // and just above every range and get the defaults 127, 12.5, 377 and 3. Rows three and four
    // sit on the bounds (threshold 0..255, area 0..25, target 5..749, links 2..8) and are kept. In
    // the last row a NaN area falls back to 12.5, a target of 900 to 377 and 0 links to 3.
    const struct {
        int threshold;
        double area;
        unsigned target, links;
        int wantThreshold;
        double wantArea;
        unsigned wantTarget, wantLinks;
    } cases[] = {
        {-1, -0.1, 4, 1, 127, 12.5, 377, 3},
        {256, 25.1, 750, 9, 127, 12.5, 377, 3},
        {0, 0.0, 5, 2, 0, 0.0, 5, 2},
        {255, 25.0, 749, 8, 255, 25.0, 749, 8},
        {90, std::nan(""), 900, 0, 90, 12.5, 377, 3},
    };
    for (const auto& c : cases) {
        CNodeNetworkParams p;
        p.iThreshold = c.threshold;
        p.dAreaPcent = c.area;
        p.uNodeTarget = c.target;
        p.uLinksPerNode = c.links;
        const CNodeNetworkParams q = ClampNodeNetworkParams(p);
        EXPECT_EQ(q.iThreshold, c.wantThreshold) << c.threshold;
        // Exact comparison on doubles: defaults and kept values must come through unchanged, not
        // merely close.
        EXPECT_EQ(q.dAreaPcent, c.wantArea) << c.area;
        EXPECT_EQ(q.uNodeTarget, c.wantTarget) << c.target;
        EXPECT_EQ(q.uLinksPerNode, c.wantLinks) << c.links;
    }
}

TEST_F(NetworkTest, SquareTilesLinkTheNearestNodesFirstOfEqualsWinning)
{
    // 10 x 10 tiles of 10 pixels, no jitter: nodes at 5, 15, ... column by
    // column; links are shorter than 11, so only the four neighbours qualify.
    const auto field = MakeField(100, 100, [](int, int) { return 200; });
    CNodeNetworkParams p = UnjitteredSquares(field, 100, 100, 10);
    p.uLinksPerNode = 9;  // out of range: 3
    const CNodeNetwork net(p);
    const auto& nodes = net.GetNodes();
    const auto& links = net.GetLinks();
    ASSERT_EQ(nodes.size(), 100u);
    // Nodes are numbered down each column first, so index 1 is the next tile below (5,15), and
    // index 10 starts the second column at x = 15.
    EXPECT_EQ(nodes[0].m_Pos, POINT(5, 5));
    EXPECT_EQ(nodes[1].m_Pos, POINT(5, 15));
    EXPECT_EQ(nodes[10].m_Pos, POINT(15, 5));
    EXPECT_EQ(nodes[0].m_iValue, 200);
    // Diagonal neighbours are about 14.14 apart, so with this maximum only the four straight
    // neighbours can be linked.
    EXPECT_EQ(net.GetMaxLinkLength(), 11);

    ASSERT_GE(links.size(), 2u);
    // Node 0 has two neighbours at distance 10, nodes 1 and 10; the lower index is linked first.
    EXPECT_EQ(std::make_pair(links[0].m_iNode1, links[0].m_iNode2), std::make_pair(0, 1)) << "first of two at 10";
    EXPECT_EQ(std::make_pair(links[1].m_iNode1, links[1].m_iNode2), std::make_pair(0, 10));
    std::vector<int> counts(nodes.size());
    std::set<std::pair<int, int>> pairs;
    for (const CConnex& link : links) {
        EXPECT_DOUBLE_EQ(Distance(nodes[link.m_iNode1], nodes[link.m_iNode2]), 10.0);
        // minmax puts each pair in one order, so (a,b) and (b,a) share a key and a repeated link
        // makes insert return false.
        EXPECT_TRUE(pairs.insert(std::minmax(link.m_iNode1, link.m_iNode2)).second) << "linked twice";
        ++counts[link.m_iNode1];
        ++counts[link.m_iNode2];
    }
    // Inner nodes have four neighbours at 10, yet the clamped limit of 3 links per node is never
    // exceeded.
    for (int count : counts)
        EXPECT_LE(count, 3);
}

TEST_F(NetworkTest, NodesOnTheSamePointAreNeverLinked)
{
    // Only the corner is bright; wide jitter clamps many candidates onto it.
    auto field = MakeField(60, 60, [](int, int) { return 0; });
    // Only byte 0, pixel (0,0), is bright, so every candidate that survives has been pushed onto
    // that corner.
    field[0] = 255;
    CNodeNetworkParams p = MakeParams(field, 60, 60);
    p.iGridType = 0;
    // 25 % is the largest jitter that clamping keeps.
    p.dAreaPcent = 25.0;
    p.uNodeTarget = 20;
    const CNodeNetwork net(p);
    ASSERT_GE(net.GetNodes().size(), 2u);
    for (const CFFPnt& node : net.GetNodes())
        EXPECT_EQ(node.m_Pos, POINT(0, 0));
    // Every node sits on the same point, and links of length zero are never made, so there are no
    // links.
    EXPECT_TRUE(net.GetLinks().empty());
}

TEST_F(NetworkTest, LinkingStopsAtTheFirstNodeAfterWhichThereAre500Links)
{
    const auto field = MakeField(500, 500, [](int, int) { return 200; });
    CNodeNetworkParams p = UnjitteredSquares(field, 500, 500, 50);
    p.uLinksPerNode = 8;
    const CNodeNetwork net(p);
    // 50 x 50 candidates: whole columns up to 751 nodes, then one a column.
    EXPECT_EQ(net.GetNodes().size(), 752u + 34u);
    // A single node adds at most 8 links, so stopping after the node that reaches 500 leaves 500
    // to 507 links.
    EXPECT_GE(net.GetLinks().size(), 500u);
    EXPECT_LT(net.GetLinks().size(), 508u);
}

TEST_F(NetworkTest, RingsAdaptUntilTheCountIsNearTheTarget)
{
    // The left half is bright (220) and the right half dark (40), so node density has to adapt
    // across the field.
    const auto field = MakeField(200, 150, [](int x, int) { return x < 100 ? 220 : 40; });
    const struct {
        unsigned target;
    } cases[] = {{40}, {100}, {300}};
    for (const auto& c : cases) {
        CNodeNetworkParams p = MakeParams(field, 200, 150);
        p.uNodeTarget = c.target;
        p.dAreaPcent = 1.0;
        const CNodeNetwork net(p);
        const size_t n = net.GetNodes().size();
        // The count must lie within 10 % of the target, checked in integers: a target of 100 needs
        // 90 to 110 nodes.
        EXPECT_GE(n * 100, c.target * 90u) << c.target;
        EXPECT_LE(n * 100, c.target * 110u) << c.target;
        EXPECT_GT(net.GetMaxLinkLength(), 0);
        for (const CFFPnt& node : net.GetNodes())
            EXPECT_GT(node.m_iValue, 0);
    }
}

TEST_F(NetworkTest, ADarkFieldGivesNoNodesAfterEveryRound)
{
    // With a field that is zero everywhere no candidate survives any round, so both lists stay
    // empty.
    const auto field = MakeField(80, 60, [](int, int) { return 0; });
    const CNodeNetwork net(MakeParams(field, 80, 60));
    EXPECT_TRUE(net.GetNodes().empty());
    EXPECT_TRUE(net.GetLinks().empty());
}

TEST_F(NetworkTest, NoFieldIsReported)
{
    // pField is left at its default, and the constructor logs the error instead of building
    // anything.
    CNodeNetworkParams p;
    p.size = SIZE(10, 10);
    const CNodeNetwork net(p);
    EXPECT_TRUE(net.GetNodes().empty());
    EXPECT_NE(gLogger.GetPendingError().find("CNodeNetwork: no force field"), std::string::npos);
}

// ---- Drawing through the liner and the noder

namespace {

// Records how often the liner is called and the link count and scale of the last call, so Draw's
// hand-off can be checked.
struct RecordingLiner : CLinerFunc {
    int calls = 0;
    int scale = 0;
    size_t links = 0;
    void Draw(CDC*, CPsOp*, const std::vector<CConnex>& l, const std::vector<CFFPnt>&, int s) override
    {
        ++calls;
        links = l.size();
        scale = s;
    }
};

// Appends B, D or E for each call, so the order of calls can be compared as a single string. Begin
// and End forward to the base class so its saving and restoring of device-context state still
// happens.
struct RecordingNoder : CNoderFunc {
    std::string calls;
    void Draw(CDC*, CPsOp*, const CFFPnt&) override { calls += 'D'; }
    void BeginDraw(CDC* dc) override
    {
        calls += 'B';
        CNoderFunc::BeginDraw(dc);
    }
    void EndDraw(CDC* dc) override
    {
        calls += 'E';
        CNoderFunc::EndDraw(dc);
    }
};

}  // namespace

TEST_F(NetworkTest, DrawHandsTheLinksToTheLinerThenEveryNodeToTheNoder)
{
    const auto field = MakeField(100, 100, [](int, int) { return 200; });
    RecordingLiner liner;
    RecordingNoder noder;
    ProgressValue progress{0};
    CNodeNetworkParams p = UnjitteredSquares(field, 100, 100, 5);
    p.pLiner = &liner;
    p.pNoder = &noder;
    p.pProgress = &progress;
    const char* texts[3] = {"links", "nodes", "linking"};
    for (int i = 0; i < 3; ++i)
        p.szStatus[i] = texts[i];
    CNodeNetwork net(p);
    ASSERT_EQ(net.GetNodes().size(), 25u);
    TestCanvas canvas(200, 200);
    net.Draw(&canvas.dc, nullptr, 2);
    EXPECT_EQ(liner.calls, 1);
    EXPECT_EQ(liner.scale, 2);
    EXPECT_EQ(liner.links, net.GetLinks().size());
    EXPECT_EQ(noder.calls, "B" + std::string(25, 'D') + "E");
    // The expected value comes from the last node, index 24 of 25, in integer steps: 24*100/25 =
    // 96, then 96*10/100 = 9, giving 90 + 9 = 99.
    EXPECT_EQ(progress.load(), 90 + 24 * 100 / 25 * 10 / 100);

    // A stop leaves the nodes out.
    noder.calls.clear();
    // With the abort flag set, the liner still runs once more, but the noder gets no calls at all,
    // not even B and E.
    bAbort = 1;
    net.Draw(&canvas.dc, nullptr, 1);
    EXPECT_EQ(liner.calls, 2);
    EXPECT_EQ(noder.calls, "");
}

TEST_F(NetworkTest, EndDrawRestoresWhatBeginDrawSaved)
{
    TestCanvas canvas(10, 10);
    RecordingNoder noder;
    noder.EndDraw(&canvas.dc);  // nothing saved: nothing happens
    noder.BeginDraw(&canvas.dc);
    canvas.dc.SetROP2(R2_MERGEPEN);
    noder.EndDraw(&canvas.dc);
    // EndDraw undoes the R2_MERGEPEN set after BeginDraw, bringing back the copy pen.
    EXPECT_EQ(canvas.dc.GetROP2(), R2_COPYPEN);
    // In GDI, SaveDC returns the new save level, so 1 shows that the state BeginDraw saved was
    // popped and the stack is empty again.
    EXPECT_EQ(canvas.dc.SaveDC(), 1) << "the saved state was taken off";
}

// ---- Primitive Art

TEST_F(NetworkTest, PrimitiveLinksAreMergedWideAndDimUnderACopiedCore)
{
    const std::vector<CFFPnt> nodes = {Node(10, 16), Node(50, 16)};
    const std::vector<CConnex> links = {Link(0, 1)};
    TestCanvas canvas(64, 32, RGB(0, 0, 128));
    // Width 2 draws several passes; the test checks that the widest passes are ORed in at half
    // colour and the final core is copied.
    CPrimitiveLinerFunc liner(RGB(200, 100, 60), 2);
    liner.Draw(&canvas.dc, nullptr, links, nodes, 1);
    EXPECT_EQ(canvas.At(30, 16), RGB(200, 100, 60)) << "the last pass is copied";
    // Half of (200,100,60) is (100,50,30); ORed with the background (0,0,128) this gives 30|128 =
    // 158 in blue.
    EXPECT_GT(canvas.Count(RGB(100, 50, 158)), 0) << "half the colour ORed into the background";
    EXPECT_EQ(canvas.dc.GetROP2(), R2_COPYPEN);

    TestCanvas empty(64, 32);
    // A width of 0 draws nothing at all.
    CPrimitiveLinerFunc none(RGB(200, 100, 60), 0);
    none.Draw(&empty.dc, nullptr, links, nodes, 1);
    EXPECT_EQ(empty.CountSet(), 0);
}

TEST_F(NetworkTest, PrimitiveNodesAreSizedByValueAndShapedByCode)
{
    struct Drawn {
        RECT extent;
        std::vector<COLORREF> pixels;
    };
    // Each call uses a fresh canvas and reseeds, so two calls with the same seed draw the same
    // pixels unless the shape differs.
    auto draw = [](int shape, int value, unsigned seed) {
        TestCanvas canvas(80, 80);
        CPrimitiveNoderFunc noder(RGB(255, 255, 255), RGB(90, 90, 90), 20, 0, shape, 1);
        SeedRandom(seed);
        noder.Draw(&canvas.dc, nullptr, Node(40, 40, value));
        return Drawn{canvas.Extent(), canvas.Snapshot()};
    };
    // A circle of diameter 2r: r = 10 + (value - 127) * 10 / 255.
    const struct {
        int value, diameter;
    } circles[] = {{127, 20}, {255, 30}, {0, 12}};
    for (const auto& c : circles) {
        const RECT e = draw(2, c.value, 1).extent;
        EXPECT_EQ(e.right - e.left, c.diameter) << c.value;
        EXPECT_EQ(e.bottom - e.top, c.diameter) << c.value;
    }
    // Every shape but 1 (square) and 2 (circle) is a triangle.
    const auto triangle = draw(0, 127, 3).pixels;
    EXPECT_EQ(draw(4, 127, 3).pixels, triangle);
    EXPECT_EQ(draw(-1, 127, 3).pixels, triangle);
    EXPECT_NE(draw(1, 127, 3).pixels, triangle);
    TestCanvas canvas(80, 80);
    for (int shape : {0, 1, 2, 4}) {
        CPrimitiveNoderFunc noder(RGB(255, 255, 255), RGB(90, 90, 90), 20, 2, shape, 1);
        // DrawsOf counts the random draws taken inside the lambda; one draw for each shape code
        // shows the turn is drawn whatever the shape.
        EXPECT_EQ(DrawsOf([&] { noder.Draw(&canvas.dc, nullptr, Node(40, 40)); }), 1)
            << "the turn is drawn for every shape";
    }
}

// ---- Ivy

TEST_F(NetworkTest, IvyStemsRunBetweenTheirNodesAndNodesGrowLeaves)
{
    const SIZE size(100, 100);  // a leaf of 4 % of the diagonal: 5 pixels
    const std::vector<CFFPnt> nodes = {Node(20, 50, 200), Node(80, 50, 200)};
    // The link with index -1 is not drawn, and the repeated link only draws the same stem again,
    // so the extent comes from the single stem between the two nodes.
    const std::vector<CConnex> links = {Link(0, 1), Link(-1, 0), Link(0, 1)};
    TestCanvas canvas(100, 100);
    CIvyLinerFunc liner(RGB(0, 200, 0), RGB(0, 100, 0), 4.0, &size);
    liner.Draw(&canvas.dc, nullptr, links, nodes, 1);
    const RECT e = canvas.Extent();
    // The stem runs from x = 20 to x = 80, so the drawn extent must reach at least 23 to 78.
    EXPECT_LE(e.left, 23);
    EXPECT_GE(e.right, 78);
    // (0,150,0) is the half-and-half mix of the two greens, 200 and 100.
    EXPECT_GT(canvas.Count(RGB(0, 150, 0)), 0) << "the stem in the half-and-half mix";

    // Each node: two varied colours (three draws each), the leaf count, a
    // turn per leaf.
    CIvyNoderFunc noder(RGB(0, 200, 0), RGB(0, 100, 0), 4.0, &size, 1);
    TestCanvas leaves(100, 100);
    const int draws = DrawsOf([&] { noder.Draw(&leaves.dc, nullptr, nodes[0]); });
    // Six draws for the colours and one for the leaf count leave one to four turns, so one to four
    // leaves per node.
    EXPECT_GE(draws, 8);
    EXPECT_LE(draws, 11);
    const RECT l = leaves.Extent();
    EXPECT_GE(l.left, 20 - 6);
    EXPECT_LE(l.right, 20 + 7);
}

TEST_F(NetworkTest, IvyStemsAndLeavesGoToTheWriter)
{
    TempDir dir;
    const std::string file = dir.file("ivy.eps");
    CPsOp ps;
    ps.SetData(file.c_str(), SIZE(100, 100), 0.0);
    ps.WriteHeader();
    const SIZE size(100, 100);
    const std::vector<CFFPnt> nodes = {Node(20, 50, 255), Node(80, 50, 255)};
    CIvyLinerFunc liner(RGB(0, 200, 0), RGB(0, 100, 0), 6.0, &size);
    TestCanvas canvas(100, 100);
    // Leaves are random, so five seeds are tried to make at least one leaf, and so a fill, very
    // likely.
    for (unsigned seed = 1; seed < 6; ++seed) {
        SeedRandom(seed);
        liner.Draw(&canvas.dc, &ps, {Link(0, 1)}, nodes, 1);
    }
    ps.WriteEndAndClose();
    const std::string text = ReadWholeFile(file);
    // Stems appear as lineto paths, and leaves as filled shapes.
    EXPECT_NE(text.find("lineto"), std::string::npos);
    EXPECT_NE(text.find("fill"), std::string::npos) << "at least one leaf in five stems";
}

// ---- Ditsies

namespace {

// Sixteen distinct palette entries, so each colour pick costs exactly one random draw.
struct DitsiesFixture {
    COLORREF palette[16];
    CDitsiesNetworkStyle style;
    DitsiesFixture()
    {
        for (int i = 0; i < 16; ++i)
            palette[i] = RGB(100 + i * 10, 255, 255);
        style.m_LeafSizePcent = 10.0;
        style.m_LineWidthPcent = 0.0;
        // The lambda captures this, so the fixture must stay where it is while the style is in
        // use.
        style.GetRandomPaletteColor = [this] { return palette[RandomIntBetween(0, 15)]; };
    }
};

}  // namespace

TEST_F(NetworkTest, DitsiesArcsAreQuartersJoiningTheirNodes)
{
    DitsiesFixture fixture;
    const SIZE size(100, 100);
    CDitsieLinerFunc liner(&fixture.style, &size);
    const struct {
        POINT a, b;
    } links[] = {{{20, 20}, {60, 50}}, {{60, 20}, {20, 50}}, {{20, 50}, {60, 20}}, {{60, 50}, {20, 20}}};
    for (const auto& l : links) {
        // Eight seeds cover the random choice of which corner the quarter bends around.
        for (unsigned seed = 1; seed <= 8; ++seed) {
            TestCanvas canvas(100, 100);
            const std::vector<CFFPnt> nodes = {Node(l.a.x, l.a.y), Node(l.b.x, l.b.y)};
            SeedRandom(seed);
            liner.Draw(&canvas.dc, nullptr, {Link(0, 1)}, nodes, 1);
            const RECT e = canvas.Extent();
            const std::string where = std::to_string(l.a.x) + "," + std::to_string(l.a.y) + " seed " +
                                      std::to_string(seed) + canvas.Picture();
            // The quarter stays within the box of its two ends and reaches both.
            EXPECT_GE(e.left, 20) << where;
            // The right and bottom bounds allow one past the end point, since the extent reaches
            // just beyond the last drawn pixel.
            EXPECT_LE(e.right, 61) << where;
            EXPECT_GE(e.top, 20) << where;
            EXPECT_LE(e.bottom, 51) << where;
            EXPECT_LE(e.left, 21) << where;
            EXPECT_GE(e.right, 59) << where;
            EXPECT_LE(e.top, 21) << where;
            EXPECT_GE(e.bottom, 49) << where;
        }
    }
    // Nodes in line: the flat quarter is the straight way between them.
    for (const auto& l : {std::make_pair(POINT(20, 20), POINT(20, 50)), std::make_pair(POINT(60, 30), POINT(20, 30))}) {
        TestCanvas canvas(100, 100);
        liner.Draw(&canvas.dc, nullptr, {Link(0, 1)}, {Node(l.first.x, l.first.y), Node(l.second.x, l.second.y)}, 1);
        // With the nodes in line, the set pixels equal the Manhattan length: (20,20) to (20,50)
        // gives 30.
        EXPECT_EQ(canvas.CountSet(), std::abs(l.first.x - l.second.x) + std::abs(l.first.y - l.second.y));
    }
    // A palette pick and a corner per link.
    const std::vector<CFFPnt> nodes = {Node(20, 20), Node(60, 50), Node(20, 50)};
    TestCanvas canvas(100, 100);
    // Two links, each taking one colour pick and one corner pick, give four draws.
    EXPECT_EQ(DrawsOf([&] { liner.Draw(&canvas.dc, nullptr, {Link(0, 1), Link(1, 2)}, nodes, 1); }), 4);
    EXPECT_EQ(DrawsOf([&] { liner.Draw(&canvas.dc, nullptr, {Link(0, 1), Link(-1, 2), Link(1, 2)}, nodes, 1); }), 3)
        << "the colour is picked before the link is looked at";
}

TEST_F(NetworkTest, DitsiesSprigsAreThreeSpokesEndingInDiscs)
{
    DitsiesFixture fixture;
    const SIZE size(100, 100);  // leaf size 14: discs of radius 8
    CDitsieNoderFunc noder(&fixture.style, &size, 1);
    TestCanvas canvas(100, 100);
    EXPECT_EQ(DrawsOf([&] { noder.Draw(&canvas.dc, nullptr, Node(50, 50)); }), 4) << "the turn and three colours";
    const RECT e = canvas.Extent();
    EXPECT_GE(e.left, 50 - 24);
    EXPECT_LE(e.right, 50 + 25);
    EXPECT_GT(e.right - e.left, 24) << "spokes of 16 and discs of 8";
}
