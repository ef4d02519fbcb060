/*
 * Checks the imaging geometry code against worked numbers. CVec holds four components: arithmetic,
 * equality and Lerp use all four, while dot, cross, lengths and most transforms leave w apart.
 * CMatrix is a 4x4 row-major matrix whose builders are checked by passing points through
 * TransformPoint. A bad index is expected to show an exclamation message box, which
 * MessageRecorder captures, and to read 1.0 instead of touching memory. Several tests require that
 * an output may also be one of the inputs, and Jitter is checked by replaying the same seeded
 * random sequence.
 */
#include "imaging/Geometry.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "imaging/Random.h"
#include "imaging/Utils.h"
#include "support/TestSupport.h"

namespace {

// Default absolute tolerance for ExpectVec; the jitter test passes 0 to demand exact equality.
constexpr double kEps = 1e-9;

// Compares each component on its own, so a failure names the component that differs.
void ExpectVec(const CVec& v, double x, double y, double z, double w, double eps = kEps)
{
    EXPECT_NEAR(v.x, x, eps);
    EXPECT_NEAR(v.y, y, eps);
    EXPECT_NEAR(v.z, z, eps);
    EXPECT_NEAR(v.w, w, eps);
}

// The three-argument constructor leaves w at 0, so this sets w afterwards to build vectors with a
// nonzero fourth component.
CVec V4(double x, double y, double z, double w)
{
    CVec v(x, y, z);
    v.w = w;
    return v;
}

// Both squares run counterclockwise and do not repeat the first vertex at the end, so the polygon
// routines must close the loop themselves.
const std::vector<CVec> kUnitSquare = {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}};
const std::vector<CVec> kSquare10 = {{0, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};

}  // namespace

// ---------------------------------------------------------------- CVec

TEST(VecTest, ConstructionAndIndexing)
{
    ExpectVec(CVec(), 0, 0, 0, 0);
    const CVec v = V4(1, 2, 3, 4);
    ExpectVec(CVec(1, 2, 3), 1, 2, 3, 0);
    // Index 0..3 maps to x, y, z, w, so for V4(1, 2, 3, 4) each v[i] equals i + 1.
    for (unsigned i = 0; i < 4; ++i)
        EXPECT_EQ(v[i], i + 1.0);

    CVec s;
    for (unsigned i = 0; i < 4; ++i)
        s.setval(i, 10.0 + i);
    ExpectVec(s, 10, 11, 12, 13);

    s.Set(7, 8, 9);  // leaves w
    ExpectVec(s, 7, 8, 9, 13);
}

TEST(VecTest, BadIndexShowsBoxAndReadsOne)
{
    MessageRecorder rec;
    const CVec v(5, 6, 7);
    // Index 4 is one past w: the expected read is 1.0, along with exactly one recorded message.
    EXPECT_EQ(v[4], 1.0);
    ASSERT_EQ(rec.messages.size(), 1u);
    EXPECT_EQ(rec.messages[0].text, "Bad index for CVec operator[4]");
    EXPECT_EQ(rec.messages[0].caption, "DxfMsg");
    EXPECT_EQ(rec.messages[0].icon, MB_ICONEXCLAMATION);

    CVec s = V4(1, 2, 3, 4);
    // Both rejected writes leave s unchanged and each adds one message, so the count goes from 1
    // to 3.
    s.setval(4, 99.0);
    s.setval(100, 99.0);
    ExpectVec(s, 1, 2, 3, 4);
    ASSERT_EQ(rec.messages.size(), 3u);
    EXPECT_EQ(rec.messages[1].text, "Bad size in setval:4");
    EXPECT_EQ(rec.messages[2].text, "Bad size in setval:100");
}

TEST(VecTest, ArithmeticCoversAllFourComponents)
{
    const CVec a = V4(1, 2, 3, 4);
    const CVec b = V4(10, 20, 30, 40);
    ExpectVec(a + b, 11, 22, 33, 44);
    ExpectVec(b - a, 9, 18, 27, 36);
    ExpectVec(a * 2.0, 2, 4, 6, 8);
    ExpectVec(b / 10.0, 1, 2, 3, 4);
    CVec c = a;
    c += b;
    ExpectVec(c, 11, 22, 33, 44);

    // Equality looks at w too.
    EXPECT_TRUE(a == V4(1, 2, 3, 4));
    EXPECT_TRUE(a != V4(1, 2, 3, 5));
    EXPECT_FALSE(a != V4(1, 2, 3, 4));
}

TEST(VecTest, DotCrossAndAngle)
{
    const CVec ex(1, 0, 0), ey(0, 1, 0);
    // Only x, y and z count: 1*4 + 2*5 + 3*6 = 32, while the w values would add 10000.
    EXPECT_DOUBLE_EQ(V4(1, 2, 3, 100).Dot(V4(4, 5, 6, 100)), 32.0);  // w ignored

    CVec c;
    c.SetCross(ex, ey);
    ExpectVec(c, 0, 0, 1, 0);
    c.SetCross(CVec(2, 3, 4), CVec(5, 6, 7));
    // (2,3,4) x (5,6,7): x = 3*7 - 4*6 = -3, y = 4*5 - 2*7 = 6, z = 2*6 - 3*5 = -3.
    ExpectVec(c, -3, 6, -3, 0);

    // The result may replace one of the inputs.
    CVec a(2, 3, 4);
    // Getting the same (-3, 6, -3) with a as both input and output shows that every input
    // component is read before any is written.
    a.SetCross(a, CVec(5, 6, 7));
    ExpectVec(a, -3, 6, -3, 0);

    EXPECT_NEAR(ex.AngleTo(ey), kHalfTurn / 2, 1e-6);
    // This unit vector's dot product with itself rounds to just above 1.
    CVec u(1, 3, 7);
    u.Normalize();
    // The result must be exactly 0 rather than NaN, even though the cosine rounds above 1.
    EXPECT_DOUBLE_EQ(u.AngleTo(u), 0.0);
}

TEST(VecTest, LengthsAndDistances)
{
    const CVec v(3, 4, 12);
    EXPECT_DOUBLE_EQ(v.Length2D(), 5.0);
    EXPECT_DOUBLE_EQ(v.Length3D(), 13.0);
    // Dist2D ignores the 200 difference in z: dx 3 and dy 4 give 5.
    EXPECT_DOUBLE_EQ(CVec(1, 1, 100).Dist2D(CVec(4, 5, -100)), 5.0);
    EXPECT_DOUBLE_EQ(CVec(1, 1, 1).Dist3D(CVec(4, 5, 13)), 13.0);
}

TEST(VecTest, Normalize)
{
    CVec v = V4(3, 4, 12, 9);
    v.Normalize();
    // x, y and z are divided by 13, the length of (3,4,12); w keeps its 9.
    ExpectVec(v, 3.0 / 13, 4.0 / 13, 12.0 / 13, 9);

    CVec zero;
    zero.Normalize();
    // A zero vector becomes the unit x axis instead of NaNs; a length of 1e-306 gets the same
    // treatment.
    ExpectVec(zero, 1, 0, 0, 0);
    CVec tiny(1e-306, 0, 0);
    tiny.Normalize();
    ExpectVec(tiny, 1, 0, 0, 0);

    CVec flat(3, 4, 7);
    flat.Normalize2D();
    // Only x and y are scaled, by 1/5, so z stays 7.
    ExpectVec(flat, 0.6, 0.8, 7, 0);

    // No direction to keep: stays zero instead of turning into NaNs.
    CVec none(0, 0, 5);
    none.Normalize2D();
    ExpectVec(none, 0, 0, 5, 0);
}

TEST(VecTest, SignsAndLerp)
{
    CVec v = V4(-1, 2, -3, -4);
    const CVec n = v.Negated();
    // The sign of w is not flipped: it stays -4.
    ExpectVec(n, 1, -2, 3, -4);
    ExpectVec(v, -1, 2, -3, -4);  // Negated leaves the original
    v.Negate();
    EXPECT_EQ(v, n);
    v = V4(-1, 2, -3, -4);
    v.MakeAbs();
    ExpectVec(v, 1, 2, 3, -4);

    CVec out;
    const CVec a = V4(0, 10, 20, 30);
    const CVec b = V4(10, 20, 40, 50);
    // Lerp computes a + (b - a) * t on all four components, for example w = 30 + 20 * 0.25 = 35,
    // and returns out so that the call can be nested.
    ExpectVec(a.Lerp(out, b, 0.25), 2.5, 12.5, 25, 35);
    ExpectVec(a.Lerp(out, b, 2.0), 20, 30, 60, 70);  // extrapolates
}

TEST(VecTest, DirectionsAndRotation)
{
    // The direction is the angle of the xy offset: (0,4) gives a quarter turn, (-4,0) a half turn.
    EXPECT_NEAR(CVec(1, 1, 0).DirectionTo(CVec(1, 5, 0)), kHalfTurn / 2, 1e-6);
    EXPECT_NEAR(CVec(1, 1, 0).DirectionTo(CVec(-3, 1, 0)), kHalfTurn, 1e-6);

    CVec v = V4(2, 0, 7, 8);
    v.Rotate2D(kQuarterTurn);
    ExpectVec(v, 0, 2, 7, 8, 1e-9);

    CVec p(3, 1, 0);
    // The offset from the centre, (2,0), turns to (0,2); adding the centre (1,1) back gives (1,3).
    p.RotateAbout2D(kQuarterTurn, CVec(1, 1, 0));
    ExpectVec(p, 1, 3, 0, 0, 1e-9);
    // The centre may be the point itself: it stays put.
    CVec q(4, 5, 0);
    q.RotateAbout2D(1.0, q);
    ExpectVec(q, 4, 5, 0, 0);

    CVec l = V4(3, 4, 1, 2);
    // (3,4) has length 5, so x and y are doubled; z and w are kept.
    l.SetLength2D(10);
    ExpectVec(l, 6, 8, 1, 2, 1e-9);
}

TEST(VecTest, MirrorAcrossLine)
{
    struct Case {
        CVec p, a, b, expected;
    };
    // Each p is mirrored across the line through a and b; the last line runs right to left to show
    // that direction does not matter.
    const Case cases[] = {
        {{3, 2, 0}, {0, 0, 0}, {1, 0, 0}, {3, -2, 0}},    // x axis
        {{3, 1, 0}, {0, 0, 0}, {2, 2, 0}, {1, 3, 0}},     // y = x
        {{5, 1, 0}, {2, 0, 0}, {2, 9, 0}, {-1, 1, 0}},    // vertical line x = 2
        {{0, 4, 0}, {0, 1, 0}, {-4, 1, 0}, {0, -2, 0}},   // horizontal y = 1, drawn leftwards
    };
    for (const Case& c : cases) {
        CVec out;
        c.p.MirrorAcrossLine(out, c.a, c.b);
        EXPECT_NEAR(out.x, c.expected.x, 1e-9);
        EXPECT_NEAR(out.y, c.expected.y, 1e-9);
        CVec viaPointer;
        c.p.MirrorAcrossLine(&viaPointer, c.a, c.b);
        EXPECT_EQ(viaPointer, out);
    }
}

// Jitter is expected to draw RandomReal(-amount, amount) three times, for x, y, z in that order,
// so replaying seed 1 gives the offsets.
TEST(VecTest, JitterDrawsThreeTimesInOrder)
{
    SeedRandom(1);
    const double dx = RandomReal(-2, 2);
    const double dy = RandomReal(-2, 2);
    const double dz = RandomReal(-2, 2);
    const int next = NextRandom();

    SeedRandom(1);
    CVec v = V4(10, 20, 30, 40);
    v.Jitter(2);
    ExpectVec(v, 10 + dx, 20 + dy, 30 + dz, 40, 0);
    EXPECT_EQ(NextRandom(), next);

    SeedRandom(1);
    CVec still(1, 2, 3);
    // Even with amount 0, the three draws are still taken: the next value after the call matches
    // the fourth value of the sequence.
    still.Jitter(0);
    EXPECT_EQ(still, CVec(1, 2, 3));
    EXPECT_EQ(NextRandom(), next);  // three draws all the same
}

TEST(VecPairTest, SetCopiesBothEnds)
{
    CVecPair p;
    p.Set(V4(1, 2, 3, 4), CVec(5, 6, 7));
    ExpectVec(p.m_P1, 1, 2, 3, 4);
    ExpectVec(p.m_P2, 5, 6, 7, 0);
    // Swapping through its own ends.
    p.Set(p.m_P2, p.m_P1);
    ExpectVec(p.m_P1, 5, 6, 7, 0);
    ExpectVec(p.m_P2, 1, 2, 3, 4);
}

// ---------------------------------------------------------------- CMatrix

namespace {
void ExpectIdentity(const CMatrix& m)
{
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(m.getval(r, c), r == c ? 1.0 : 0.0) << r << "," << c;
}

// Fills row-major with 1..16, element (r,c) = 4r + c + 1, so (1,2) is 7 and (3,0) is 13.
CMatrix Filled()
{
    CMatrix m;
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            m.setval(r, c, r * 4.0 + c + 1.0);
    return m;
}
}  // namespace

TEST(MatrixTest, IdentityAndElementAccess)
{
    ExpectIdentity(CMatrix());
    CMatrix m = Filled();
    EXPECT_EQ(m.getval(1, 2), 7.0);  // row-major
    EXPECT_EQ(m.getval(3, 0), 13.0);
    // Both MakeIdentityMatrix and SetIdentity must overwrite contents that are not zero.
    MakeIdentityMatrix(m);
    ExpectIdentity(m);
    m = Filled();
    m.SetIdentity();
    ExpectIdentity(m);
}

TEST(MatrixTest, BadRowOrColumnShowsBox)
{
    MessageRecorder rec;
    CMatrix m = Filled();
    const CMatrix before = m;
    EXPECT_EQ(m.getval(4, 0), 1.0);
    EXPECT_EQ(m.getval(0, 5), 1.0);
    // Both indices are bad here, but only the row is reported, so one message is recorded per
    // call.
    EXPECT_EQ(m.getval(6, 7), 1.0);  // the row is looked at first
    m.setval(4, 0, 99);
    m.setval(1, 4, 99);
    const std::vector<std::string> expected = {
        "CMatrix::getval, bad row:4", "CMatrix::getval, bad column:5", "CMatrix::getval, bad row:6",
        "CMatrix::setval, bad row:4", "CMatrix::setval, bad column:4"};
    ASSERT_EQ(rec.messages.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(rec.messages[i].text, expected[i]);
        EXPECT_EQ(rec.messages[i].caption, "DxfMsg");
        EXPECT_EQ(rec.messages[i].icon, MB_ICONEXCLAMATION);
    }
    // Rejected setval calls must leave every element as it was.
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(m.getval(r, c), before.getval(r, c));
}

TEST(MatrixTest, RotateAboutEachAxis)
{
    struct Case {
        int axis;
        CVec in, out;
    };
    // Axis 0, 1 and 2 are x, y and z; a quarter turn about z sends x to y and y to -x, about x
    // sends y to z, about y sends z to x.
    const Case cases[] = {
        {2, {1, 0, 0}, {0, 1, 0}},
        {2, {0, 1, 0}, {-1, 0, 0}},
        {0, {0, 1, 0}, {0, 0, 1}},
        {1, {0, 0, 1}, {1, 0, 0}},
    };
    for (const Case& c : cases) {
        CMatrix m;
        m.SetRotate(kQuarterTurn, c.axis);
        CVec out;
        m.TransformPoint(out, c.in);
        ExpectVec(out, c.out.x, c.out.y, c.out.z, 0, 1e-9);
    }
    // An axis out of range must not reach outside the matrix.
    CMatrix odd;
    // An axis of -4 is expected to give the same matrix as axis 2.
    odd.SetRotate(kQuarterTurn, -4);
    CMatrix same;
    same.SetRotate(kQuarterTurn, 2);
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(odd.getval(r, c), same.getval(r, c));
}

TEST(MatrixTest, MultiplyOrderAndAliasing)
{
    CMatrix t, s, ts, st;
    t.SetTranslate(CVec(10, 0, 0));
    s.SetScale(CVec(2, 2, 2));
    t.Multiply(ts, s);  // scale, then move
    s.Multiply(st, t);  // move, then scale
    CVec out;
    // In ts the point is scaled then moved, (1,1,1)*2 + (10,0,0) = (12,2,2); in st it is moved
    // first, (1+10)*2 = 22.
    ExpectVec(ts.TransformPoint(out, CVec(1, 1, 1)), 12, 2, 2, 0);
    ExpectVec(st.TransformPoint(out, CVec(1, 1, 1)), 22, 2, 2, 0);

    // The product may be written over either factor.
    CMatrix a = Filled(), b = Filled(), expected;
    a.Multiply(expected, b);
    // Writing the product over a factor must match the product written to a separate matrix, so
    // Multiply cannot read elements it has already overwritten.
    a.Multiply(a, b);
    CMatrix c = Filled();
    c.Multiply(b, b);
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned col = 0; col < 4; ++col) {
            EXPECT_EQ(a.getval(r, col), expected.getval(r, col));
            EXPECT_EQ(b.getval(r, col), expected.getval(r, col));
        }
    // Row 0 (1,2,3,4) of the first factor times column 0 (1,5,9,13) of the second gives 90.
    EXPECT_EQ(expected.getval(0, 0), 90.0);  // 1*1 + 2*5 + 3*9 + 4*13
}

TEST(MatrixTest, PointVectorAnd2DTransforms)
{
    CMatrix m;
    m.SetScaleRotateTranslate(CVec(2, 3, 4), 0.0, CVec(10, 20, 30));
    CVec out = V4(-1, -1, -1, 9);
    // Scale then translate gives (2+10, 3+20, 4+30); w is set to 0 even though out held 9.
    m.TransformPoint(out, CVec(1, 1, 1));
    ExpectVec(out, 12, 23, 34, 0);
    out.w = 9;
    m.TransformVector(out, CVec(1, 1, 1));  // no translation
    ExpectVec(out, 2, 3, 4, 0);
    out = V4(-1, -1, 77, 88);
    // Only the xy part of the transform is applied, and only x and y are written.
    m.Transform2D(out, CVec(1, 1, 1));  // z and w untouched
    ExpectVec(out, 12, 23, 77, 88);

    // In place.
    CVec p(1, 1, 1);
    m.TransformPoint(p, p);
    ExpectVec(p, 12, 23, 34, 0);
}

TEST(MatrixTest, RectMapping)
{
    CMatrix m;
    // x from 0..10 goes to 100..300 and y to 200..400, both at scale 20, so (5,5) lands on
    // (200,300).
    m.SetRectMapping(CVec(0, 0, 0), CVec(10, 10, 0), CVec(100, 200, 0), CVec(300, 400, 0));
    CVec out;
    m.TransformPoint(out, CVec(5, 5, 7));
    ExpectVec(out, 200, 300, 0, 0);  // every other element is 0, z included
    m.TransformPoint(out, CVec(10, 0, 0));
    ExpectVec(out, 300, 200, 0, 0);
    EXPECT_EQ(m.getval(3, 3), 0.0);

    // Shared x or shared y: the identity.
    for (const CVec& a2 : {CVec(0, 10, 0), CVec(10, 0, 0)}) {
        CMatrix id = Filled();
        id.SetRectMapping(CVec(0, 0, 0), a2, CVec(100, 200, 0), CVec(300, 400, 0));
        ExpectIdentity(id);
    }
}

TEST(MatrixTest, ScaleRotateTranslateOrder)
{
    // Scale first, then turn about the origin, then move.
    CMatrix m;
    m.SetScaleRotateTranslate(CVec(2, 3, 1), kQuarterTurn, CVec(10, 20, 0));
    CVec out;
    m.TransformPoint(out, CVec(1, 1, 0));
    // (1,1) scaled to (2,3), turned a quarter to (-3,2), then moved by (10,20) gives (7,22).
    ExpectVec(out, 7, 22, 0, 0, 1e-9);

    CMatrix viaPointers;
    const CVec scale(2, 3, 1), move(10, 20, 0);
    viaPointers.SetScaleRotateTranslate(&scale, kQuarterTurn, &move);
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            EXPECT_EQ(viaPointers.getval(r, c), m.getval(r, c));

    // The centre goes to the origin first: a half turn about (5, 5), put back at (5, 5).
    CMatrix centred;
    centred.SetCentredTransform(CVec(5, 5, 0), CVec(2, 2, 1), kHalfTurn, CVec(5, 5, 0));
    centred.TransformPoint(out, CVec(6, 5, 0));
    // (6,5) minus the centre is (1,0), scaled to (2,0), half-turned to (-2,0), plus (5,5) gives
    // (3,5); the centre itself maps to itself.
    ExpectVec(out, 3, 5, 0, 0, 1e-9);
    centred.TransformPoint(out, CVec(5, 5, 0));
    ExpectVec(out, 5, 5, 0, 0, 1e-9);
}

// ---------------------------------------------------------------- free functions

TEST(GeomTest, SumAndExtents)
{
    const CVec pts[] = {V4(1, -2, 3, 1), V4(-4, 5, 0, 1), V4(2, 2, -6, 1)};
    CVec sum = V4(9, 9, 9, 9);
    SumVecs(sum, pts, 3);
    // All four components are summed, overwriting out's old 9s: x = 1 - 4 + 2 = -1 and w = 3.
    ExpectVec(sum, -1, 5, -3, 3);
    SumVecs(sum, pts, 0);
    // A count of 0 yields the zero vector rather than leaving out alone.
    ExpectVec(sum, 0, 0, 0, 0);
    CVec viaPointer;
    SumVecs(&viaPointer, pts, 2);
    ExpectVec(viaPointer, -3, 3, 3, 2);

    CVec mn, mx;
    GetExtents(mn, mx, pts, 3);
    // Minimum and maximum are taken over x, y and z only; w of both results is 0.
    ExpectVec(mn, -4, -2, -6, 0);
    ExpectVec(mx, 2, 5, 3, 0);

    GetExtents(mn, mx, pts, 0);
    // With no points the box stays inverted, min at 1e100 and max at -1e100, so any later point
    // would replace both.
    ExpectVec(mn, 1e100, 1e100, 1e100, 0);
    ExpectVec(mx, -1e100, -1e100, -1e100, 0);
    GetExtents(&mn, &mx, pts, -3);  // a negative count is no points
    EXPECT_EQ(mn.x, 1e100);
    GetExtents(&mn, &mx, pts, 1);
    ExpectVec(mn, 1, -2, 3, 0);
    ExpectVec(mx, 1, -2, 3, 0);
}

TEST(GeomTest, SideOfLine)
{
    const CVec o(0, 0, 0), u(1, 0, 0);
    EXPECT_EQ(SideOfLine(u, o, CVec(0, 1, 0)), 1);
    EXPECT_EQ(SideOfLine(u, o, CVec(0, -1, 0)), -1);
    // A point on the line reports -1, so the result is never 0.
    EXPECT_EQ(SideOfLine(u, o, CVec(5, 0, 0)), -1);  // collinear
}

TEST(GeomTest, SegmentsIntersectCases)
{
    struct Case {
        const char* name;
        CVec p1, p2, q1, q2;
        bool expected;
    };
    const Case cases[] = {
        {"cross", {0, 0, 0}, {2, 2, 0}, {0, 2, 0}, {2, 0, 0}, true},
        {"apart", {0, 0, 0}, {1, 1, 0}, {3, 0, 0}, {3, 5, 0}, false},
        {"lines cross beyond the ends", {0, 0, 0}, {1, 1, 0}, {0, 4, 0}, {4, 0, 0}, false},
        {"end touches the middle", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {1, 1, 0}, true},
        {"parallel", {0, 0, 0}, {2, 0, 0}, {0, 1, 0}, {2, 1, 0}, false},
        {"collinear overlapping", {0, 0, 0}, {2, 0, 0}, {1, 0, 0}, {3, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(SegmentsIntersect(c.p1, c.p2, c.q1, c.q2), c.expected) << c.name;
        // Each case is also tried with the segments swapped; touching counts as crossing, while
        // collinear overlap does not.
        EXPECT_EQ(SegmentsIntersect(c.q1, c.q2, c.p1, c.p2), c.expected) << c.name << " swapped";
    }
}

TEST(GeomTest, IntersectSegmentsPoint)
{
    CVec out = V4(-1, -1, -1, 42);
    ASSERT_TRUE(IntersectSegments(out, CVec(0, 0, 0), CVec(4, 2, 8), CVec(0, 2, 0), CVec(4, 0, 0)));
    // The segments cross halfway along the first, so z is taken from the first segment's 0..8 as
    // 4.
    ExpectVec(out, 2, 1, 4, 42);  // z along the first segment, w left alone

    // No crossing, or parallel (collinear): out is left alone.
    const CVec keep = out;
    EXPECT_FALSE(IntersectSegments(out, CVec(0, 0, 0), CVec(1, 0, 0), CVec(0, 1, 0), CVec(1, 1, 0)));
    EXPECT_FALSE(IntersectSegments(out, CVec(0, 0, 0), CVec(2, 0, 0), CVec(1, 0, 0), CVec(3, 0, 0)));
    EXPECT_EQ(out, keep);

    // The result may overwrite an input it was computed from.
    CVec p2(4, 2, 0);
    // p2 is both the output and the first segment's end point, yet the crossing (2,1) still comes
    // out right.
    ASSERT_TRUE(IntersectSegments(p2, CVec(0, 0, 0), p2, CVec(0, 2, 0), CVec(4, 0, 0)));
    ExpectVec(p2, 2, 1, 0, 0);
}

TEST(GeomTest, DistanceToLine)
{
    double d = -1, u = -1;
    // d is the distance in xy from the point to the line through a and b, and u is the fraction
    // along a to b: 3 / 10 = 0.3 and d = 4; z is ignored.
    DistanceToLine(d, u, CVec(0, 0, 0), CVec(10, 0, 0), CVec(3, 4, 99));
    EXPECT_DOUBLE_EQ(d, 4.0);
    EXPECT_DOUBLE_EQ(u, 0.3);
    DistanceToLine(d, u, CVec(0, 0, 0), CVec(10, 0, 0), CVec(-5, -2, 0));
    EXPECT_DOUBLE_EQ(d, 2.0);  // the line, not the segment
    EXPECT_DOUBLE_EQ(u, -0.5);
    // With a and b at the same xy point, the expected results are d 1 and u 0, whatever the point.
    DistanceToLine(d, u, CVec(3, 3, 0), CVec(3, 3, 5), CVec(50, 50, 0));
    EXPECT_EQ(d, 1.0);
    EXPECT_EQ(u, 0.0);
}

TEST(PolygonGeomTest, DistanceToPolygon)
{
    struct Case {
        double x, y, expected;
    };
    // Corner cases use Pythagoras: (-3,-4) to (0,0) and (13,14) to (10,10) both give 5; inside
    // points report their positive distance to the nearest edge.
    const Case cases[] = {
        {5, -3, 3},   // to an edge
        {-3, -4, 5},  // to a corner
        {5, 4, 4},    // inside, nearest edge
        {13, 14, 5},  // beyond the corner (10, 10)
        {0, 5, 0},    // on the closing edge
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(DistanceToPolygon(kSquare10.data(), 4, CVec(c.x, c.y, 0)), c.expected, 1e-12)
            << c.x << "," << c.y;
        EXPECT_NEAR(DistanceToPolygonXY(kSquare10.data(), 4, c.x, c.y), c.expected, 1e-12);
    }
    EXPECT_EQ(DistanceToPolygonXY(kSquare10.data(), 0, 1, 1), 1e100);

    // A repeated vertex is a zero-length edge; it must not make far points look near.
    const CVec doubled[] = {{0, 0, 0}, {10, 0, 0}, {10, 0, 0}, {10, 10, 0}, {0, 10, 0}};
    // The nearest real edge is the top one at y = 10, which gives 30.
    EXPECT_NEAR(DistanceToPolygonXY(doubled, 5, 5, 40), 30, 1e-12);
    const CVec single[] = {{3, 4, 0}};
    // With one vertex, the distance is to that point: |(3,4)| = 5.
    EXPECT_NEAR(DistanceToPolygonXY(single, 1, 0, 0), 5, 1e-12);
}

TEST(PolygonGeomTest, PointInPolygon)
{
    EXPECT_TRUE(IsPointInPolygon(kUnitSquare.data(), 4, CVec(0.5, 0.5, 0)));
    EXPECT_FALSE(IsPointInPolygon(kUnitSquare.data(), 4, CVec(2, 0.5, 0)));
    // A ray from the point crosses an even number of edges here, so the point counts as outside.
    EXPECT_FALSE(IsPointInPolygon(kUnitSquare.data(), 4, CVec(-1, 0.5, 0)));  // two crossings
    EXPECT_FALSE(IsPointInPolygonXY(kUnitSquare.data(), 4, 0.5, 1.5));

    // A concave U: the notch is outside, both arms inside.
    const CVec u[] = {{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0}, {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    EXPECT_TRUE(IsPointInPolygonXY(u, 8, 0.5, 2.5));
    EXPECT_TRUE(IsPointInPolygonXY(u, 8, 2.5, 2.5));
    EXPECT_FALSE(IsPointInPolygonXY(u, 8, 1.5, 2.5));
    EXPECT_TRUE(IsPointInPolygonXY(u, 8, 1.5, 0.5));

    // Left of the triangle the ray crosses the closing edge and the
    // hypotenuse: leaving out the closing edge would read "inside".
    const CVec tri[] = {{0, 0, 0}, {4, 0, 0}, {0, 4, 0}};
    EXPECT_TRUE(IsPointInPolygonXY(tri, 3, 1, 1));
    EXPECT_FALSE(IsPointInPolygonXY(tri, 3, -1, 1));
    EXPECT_FALSE(IsPointInPolygonXY(tri, 3, 3, 3));

    EXPECT_FALSE(IsPointInPolygonXY(kUnitSquare.data(), 0, 0.5, 0.5));
    // A zero count or a null vertex array reports outside.
    EXPECT_FALSE(IsPointInPolygonXY(nullptr, 4, 0.5, 0.5));
}

TEST(PolygonGeomTest, IntersectSegmentWithPolygon)
{
    // The w values 7 and 8 show that the outputs keep their w.
    CVec first = V4(0, 0, 0, 7), second = V4(0, 0, 0, 8);
    // Through the square: the bottom edge is crossed before the top edge.
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(5, 15, 0), CVec(5, -5, 0), kSquare10.data(), 4), 2);
    ExpectVec(first, 5, 0, 0, 7);
    ExpectVec(second, 5, 10, 0, 8);

    // From inside: one.
    first = CVec();
    second = CVec(-9, -9, -9);
    // With a single crossing, second is not written.
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(5, 5, 0), CVec(20, 5, 0), kSquare10.data(), 4), 1);
    ExpectVec(first, 10, 5, 0, 0);
    ExpectVec(second, -9, -9, -9, 0);

    // The closing edge counts.
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(5, 5, 0), CVec(-5, 5, 0), kSquare10.data(), 4), 1);
    ExpectVec(first, 0, 5, 0, 0);

    // A ray through a zigzag stops after the second crossing.
    const CVec zig[] = {{0, 0, 0}, {1, 10, 0}, {2, 0, 0}, {3, 10, 0}, {4, 0, 0}, {4, -1, 0}};
    // The line y = 5 crosses the edges at x = 0.5, 1.5, 2.5 and 3.5; only the first two are
    // reported.
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(-1, 5, 0), CVec(9, 5, 0), zig, 6), 2);
    EXPECT_NEAR(first.x, 0.5, 1e-12);
    EXPECT_NEAR(second.x, 1.5, 1e-12);

    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(20, 20, 0), CVec(30, 30, 0), kSquare10.data(), 4), 0);
    // Two vertices give 0 even though the segment crosses the edge between them.
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(5, 15, 0), CVec(5, -5, 0), kSquare10.data(), 2), 0);
    EXPECT_EQ(IntersectSegmentWithPolygon(first, second, CVec(5, 15, 0), CVec(5, -5, 0), nullptr, 4), 0);

    // Pointer form: a null second is allowed.
    CVec p;
    EXPECT_EQ(IntersectSegmentWithPolygon(&p, nullptr, CVec(5, 15, 0), CVec(5, -5, 0), kSquare10.data(), 4), 2);
    ExpectVec(p, 5, 0, 0, 0);
}
