/*
 * Vector, 4x4 matrix and planar geometry helpers. CVec holds x, y, z and w: the arithmetic
 * operators act on all four, while Dot, the lengths, normalizing and rotating use only x, y and
 * sometimes z. CMatrix keeps a row-major array m_d (entry row*4+column) and transforms points as
 * column vectors, with the translation in column 3. Its composite setters multiply translate,
 * rotate and scale in that order, so the scale acts first. The free functions work on arrays of
 * CVec (sums, extents, side tests, segment crossings, distances, even-odd containment) and treat a
 * null array as empty; bad indices go to DxfWalertBox rather than being thrown.
 */
#include "imaging/Geometry.h"

#include <algorithm>
#include <cmath>

#include "imaging/Logger.h"
#include "imaging/Random.h"

namespace {
// Below this a length or a determinant counts as zero.
constexpr double kTiny = 2.2250738585072014e-305;
// Stands for an unbounded distance: GetExtents starts min at +kFar and max at -kFar, and
// DistanceToPolygon returns it when nothing is nearer.
constexpr double kFar = 1e100;
}  // namespace

// ---------------------------------------------------------------- CVec

double CVec::operator[](unsigned i) const
{
    // Indices 0 to 3 map to x, y, z and w; any other index is reported and yields 1.0 instead of
    // reading past the members.
    switch (i) {
    case 0: return x;
    case 1: return y;
    case 2: return z;
    case 3: return w;
    default:
        DxfWalertBox(MB_ICONEXCLAMATION, "Bad index for CVec operator[%d]", static_cast<int>(i));
        return 1.0;
    }
}

// An out-of-range index is reported and the vector stays as it was.
void CVec::setval(unsigned i, double v)
{
    switch (i) {
    case 0: x = v; break;
    case 1: y = v; break;
    case 2: z = v; break;
    case 3: w = v; break;
    default:
        DxfWalertBox(MB_ICONEXCLAMATION, "Bad size in setval:%d", static_cast<int>(i));
        break;
    }
}

// w is left unchanged.
void CVec::Set(double px, double py, double pz)
{
    x = px;
    y = py;
    z = pz;
}

CVec CVec::operator+(const CVec& o) const
{
    CVec r;
    r.x = x + o.x;
    r.y = y + o.y;
    r.z = z + o.z;
    r.w = w + o.w;
    return r;
}

CVec CVec::operator-(const CVec& o) const
{
    CVec r;
    r.x = x - o.x;
    r.y = y - o.y;
    r.z = z - o.z;
    r.w = w - o.w;
    return r;
}

CVec& CVec::operator+=(const CVec& o)
{
    x += o.x;
    y += o.y;
    z += o.z;
    w += o.w;
    return *this;
}

CVec CVec::operator*(double f) const
{
    CVec r;
    r.x = x * f;
    r.y = y * f;
    r.z = z * f;
    r.w = w * f;
    return r;
}

CVec CVec::operator/(double f) const
{
    CVec r;
    r.x = x / f;
    r.y = y / f;
    r.z = z / f;
    r.w = w / f;
    return r;
}

bool CVec::operator==(const CVec& o) const
{
    return x == o.x && y == o.y && z == o.z && w == o.w;
}

bool CVec::operator!=(const CVec& o) const { return !(*this == o); }

// w takes no part.
double CVec::Dot(const CVec& o) const { return x * o.x + y * o.y + z * o.z; }

void CVec::SetCross(const CVec& a, const CVec& b)
{
    // Computed before storing so that a or b may be this vector.
    const double cx = a.y * b.z - b.y * a.z;
    // The y term is negated. For a=(1,0,0) and b=(0,1,0) this gives cx=0, cy=-(0-0)=0 and cz=1, so
    // the result is (0,0,1).
    const double cy = -(a.x * b.z - b.x * a.z);
    const double cz = a.x * b.y - b.x * a.y;
    x = cx;
    y = cy;
    z = cz;
}

// The result is in radians, 0 to pi. It is only the angle between the vectors when both have unit
// length, because nothing divides by the lengths.
double CVec::AngleTo(const CVec& o) const
{
    // Rounding can carry the dot product of unit vectors just past +-1,
    // where acos has no value.
    return std::acos(std::clamp(Dot(o), -1.0, 1.0));
}

double CVec::Length2D() const { return std::sqrt(x * x + y * y); }

double CVec::Length3D() const { return std::sqrt(x * x + y * y + z * z); }

double CVec::Dist2D(const CVec& o) const
{
    const double dx = o.x - x;
    const double dy = o.y - y;
    return std::sqrt(dx * dx + dy * dy);
}

double CVec::Dist3D(const CVec& o) const
{
    const double dx = o.x - x;
    const double dy = o.y - y;
    const double dz = o.z - z;
    return std::sqrt(dx * dx + dy * dy + dz * dz);
}

// z is untouched.
void CVec::Normalize2D()
{
    const double len = Length2D();
    // A zero vector has no direction; dividing would only make NaNs.
    if (len == 0.0)
        return;
    x /= len;
    y /= len;
}

void CVec::Normalize()
{
    const double len = Length3D();
    // Below kTiny the vector becomes (1,0,0), so the result is always a unit vector.
    if (len < kTiny) {
        Set(1.0, 0.0, 0.0);
        return;
    }
    x /= len;
    y /= len;
    z /= len;
}

void CVec::MakeAbs()
{
    x = std::fabs(x);
    y = std::fabs(y);
    z = std::fabs(z);
}

void CVec::Negate()
{
    x = -x;
    y = -y;
    z = -z;
}

CVec CVec::Negated() const
{
    CVec r(*this);
    r.Negate();
    return r;
}

CVec& CVec::Lerp(CVec& out, const CVec& other, double t) const
{
    out = *this + (other - *this) * t;
    return out;
}

// The angle in radians, -pi to pi, of the step from this point to other in the xy plane.
double CVec::DirectionTo(const CVec& other) const { return std::atan2(other.y - y, other.x - x); }

void CVec::Rotate2D(double radians)
{
    // Works in polar form: the length is kept and the angle is shifted. (1,0) turned by pi/2
    // becomes about (0,1); z is untouched.
    const double len = Length2D();
    const double a = std::atan2(y, x) + radians;
    x = len * std::cos(a);
    y = len * std::sin(a);
}

void CVec::RotateAbout2D(double radians, const CVec& centre)
{
    // Copied first: centre may be this vector.
    const CVec c(centre);
    *this = *this - c;
    Rotate2D(radians);
    *this = *this + c;
}

void CVec::SetLength2D(double length)
{
    // Keeps the direction. A zero vector has atan2(0,0)=0 and so becomes (length,0); a negative
    // length flips the vector.
    const double a = std::atan2(y, x);
    x = length * std::cos(a);
    y = length * std::sin(a);
}

void CVec::Jitter(double d)
{
    // One draw per statement: the order of the draws is part of a picture.
    x += RandomReal(-d, d);
    y += RandomReal(-d, d);
    z += RandomReal(-d, d);
}

CVec& CVec::MirrorAcrossLine(CVec& out, const CVec& a, const CVec& b) const
{
    // Turn the line horizontal, reflect y about it, turn back.
    const double theta = a.DirectionTo(b);
    // Only b's turned y is needed: once the line is turned horizontal, a and b share that y. For
    // a=(0,0), b=(1,0) and the point (3,2), theta is 0 and the result is (3,-2).
    CVec bt(b);
    CVec r(*this);
    r.Rotate2D(-theta);
    bt.Rotate2D(-theta);
    r.y = 2.0 * bt.y - r.y;
    r.Rotate2D(theta);
    out = r;
    return out;
}

// out must point to a vector.
CVec& CVec::MirrorAcrossLine(CVec* out, const CVec& a, const CVec& b) const
{
    return MirrorAcrossLine(*out, a, b);
}

// ---------------------------------------------------------------- CVecPair

void CVecPair::Set(const CVec& a, const CVec& b)
{
    // Copied first: a or b may be one of our own ends.
    const CVec first(a);
    const CVec second(b);
    m_P1 = CVec();
    m_P2 = CVec();
    m_P1 = first;
    m_P2 = second;
}

// ---------------------------------------------------------------- CMatrix

CMatrix::CMatrix() { SetIdentity(); }

// An out-of-range row or column is reported and 1.0 is returned.
double CMatrix::getval(unsigned row, unsigned column) const
{
    if (row >= 4) {
        DxfWalertBox(MB_ICONEXCLAMATION, "CMatrix::getval, bad row:%d", static_cast<int>(row));
        return 1.0;
    }
    if (column >= 4) {
        DxfWalertBox(MB_ICONEXCLAMATION, "CMatrix::getval, bad column:%d", static_cast<int>(column));
        return 1.0;
    }
    return m_d[row * 4 + column];
}

void CMatrix::setval(unsigned row, unsigned column, double v)
{
    if (row >= 4) {
        DxfWalertBox(MB_ICONEXCLAMATION, "CMatrix::setval, bad row:%d", static_cast<int>(row));
        return;
    }
    if (column >= 4) {
        DxfWalertBox(MB_ICONEXCLAMATION, "CMatrix::setval, bad column:%d", static_cast<int>(column));
        return;
    }
    m_d[row * 4 + column] = v;
}

void CMatrix::SetIdentity()
{
    // i%5==0 picks indices 0, 5, 10 and 15, the diagonal of a row-major 4x4.
    for (int i = 0; i < 16; ++i)
        m_d[i] = (i % 5 == 0) ? 1.0 : 0.0;
}

// Gives the same matrix as SetIdentity, built through setval.
void MakeIdentityMatrix(CMatrix& m)
{
    for (unsigned r = 0; r < 4; ++r)
        for (unsigned c = 0; c < 4; ++c)
            m.setval(r, c, r == c ? 1.0 : 0.0);
}

void CMatrix::SetScale(const CVec& s)
{
    SetIdentity();
    m_d[0] = s.x;
    m_d[5] = s.y;
    m_d[10] = s.z;
}

void CMatrix::SetTranslate(const CVec& t)
{
    SetIdentity();
    // Indices 3, 7 and 11 form column 3, which TransformPoint adds and TransformVector leaves out.
    m_d[3] = t.x;
    m_d[7] = t.y;
    m_d[11] = t.z;
}

void CMatrix::SetRotate(double radians, int axis)
{
    SetIdentity();
    // Modulo taken as non-negative so that no axis value can index outside.
    const int c = ((axis + 2) % 3 + 3) % 3;
    const int a = ((axis + 1) % 3 + 3) % 3;
    const double cs = std::cos(radians);
    const double sn = std::sin(radians);
    m_d[c * 4 + c] = cs;
    m_d[a * 4 + a] = cs;
    m_d[c * 4 + a] = sn;
    m_d[a * 4 + c] = -sn;
}

// out = this times other, so applying out to a point applies other first and then this.
CMatrix& CMatrix::Multiply(CMatrix& out, const CMatrix& other) const
{
    // Into a temporary: out may be this or other.
    CMatrix r;
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            double sum = 0.0;
            for (int k = 0; k < 4; ++k)
                sum += m_d[row * 4 + k] * other.m_d[k * 4 + col];
            r.m_d[row * 4 + col] = sum;
        }
    }
    out = r;
    return out;
}

// Uses only the top three rows; the bottom row is ignored and w is set to 0.
CVec& CMatrix::TransformPoint(CVec& out, const CVec& p) const
{
    const CVec q(p);
    out.x = m_d[0] * q.x + m_d[1] * q.y + m_d[2] * q.z + m_d[3];
    out.y = m_d[4] * q.x + m_d[5] * q.y + m_d[6] * q.z + m_d[7];
    out.z = m_d[8] * q.x + m_d[9] * q.y + m_d[10] * q.z + m_d[11];
    out.w = 0.0;
    return out;
}

// Treats p.z as 0 and writes only out.x and out.y.
void CMatrix::Transform2D(CVec& out, const CVec& p) const
{
    const double px = p.x;
    const double py = p.y;
    out.x = m_d[0] * px + m_d[1] * py + m_d[3];
    out.y = m_d[4] * px + m_d[5] * py + m_d[7];
}

CVec& CMatrix::TransformVector(CVec& out, const CVec& v) const
{
    const CVec q(v);
    out.x = m_d[0] * q.x + m_d[1] * q.y + m_d[2] * q.z;
    out.y = m_d[4] * q.x + m_d[5] * q.y + m_d[6] * q.z;
    out.z = m_d[8] * q.x + m_d[9] * q.y + m_d[10] * q.z;
    out.w = 0.0;
    return out;
}

// Maps a1 to b1 and a2 to b2 on each axis separately, with no rotation. For a1=(1,1), a2=(3,5),
// b1=(10,0) and b2=(20,8): m_d[0]=(10-20)/(1-3)=5 and m_d[3]=10-1*5=5, so x=3 maps to 20. A zero
// source width or height gives the identity, and since the z row stays zero, z always maps to 0.
void CMatrix::SetRectMapping(const CVec& a1, const CVec& a2, const CVec& b1, const CVec& b2)
{
    if (a1.x == a2.x || a1.y == a2.y) {
        SetIdentity();
        return;
    }
    for (double& v : m_d)
        v = 0.0;
    m_d[0] = (b1.x - b2.x) / (a1.x - a2.x);
    m_d[5] = (b1.y - b2.y) / (a1.y - a2.y);
    m_d[3] = b1.x - a1.x * m_d[0];
    m_d[7] = b1.y - a1.y * m_d[5];
}

void CMatrix::SetScaleRotateTranslate(const CVec& scale, double radians, const CVec& move)
{
    // t*r*s: a point is scaled, then turned about z, then moved.
    CMatrix t, r, s, tr;
    t.SetTranslate(move);
    r.SetRotate(radians, 2);
    s.SetScale(scale);
    t.Multiply(tr, r);
    tr.Multiply(*this, s);
}

void CMatrix::SetScaleRotateTranslate(const CVec* scale, double radians, const CVec* move)
{
    // A null scale means unit scale, and a null move means no move.
    const CVec one(1.0, 1.0, 1.0);
    const CVec none;
    SetScaleRotateTranslate(scale ? *scale : one, radians, move ? *move : none);
}

void CMatrix::SetCentredTransform(const CVec& centre, const CVec& scale, double radians, const CVec& move)
{
    // The matrix shifts centre to the origin before scaling and turning, so both happen about
    // centre, and centre lands on move. Only centre's x and y are shifted.
    CMatrix srt, back;
    srt.SetScaleRotateTranslate(scale, radians, move);
    back.SetTranslate(CVec(-centre.x, -centre.y, 0.0));
    srt.Multiply(*this, back);
}

// ---------------------------------------------------------------- free functions

void SumVecs(CVec& out, const CVec* points, unsigned n)
{
    CVec sum;
    // A null array or n of 0 gives the zero vector; w is summed too.
    for (unsigned i = 0; points && i < n; ++i)
        sum += points[i];
    out = sum;
}

void SumVecs(CVec* out, const CVec* points, int n)
{
    // A negative count counts as zero.
    if (out)
        SumVecs(*out, points, n > 0 ? static_cast<unsigned>(n) : 0u);
}

void GetExtents(CVec& min, CVec& max, const CVec* points, unsigned n)
{
    // With no points, min stays at +kFar and max at -kFar, so min is greater than max.
    CVec lo(kFar, kFar, kFar);
    CVec hi(-kFar, -kFar, -kFar);
    for (unsigned i = 0; points && i < n; ++i) {
        const CVec& p = points[i];
        lo.x = std::min(lo.x, p.x);
        lo.y = std::min(lo.y, p.y);
        lo.z = std::min(lo.z, p.z);
        hi.x = std::max(hi.x, p.x);
        hi.y = std::max(hi.y, p.y);
        hi.z = std::max(hi.z, p.z);
    }
    min = lo;
    max = hi;
}

void GetExtents(CVec* min, CVec* max, const CVec* points, int n)
{
    CVec lo, hi;
    GetExtents(lo, hi, points, n > 0 ? static_cast<unsigned>(n) : 0u);
    if (min)
        *min = lo;
    if (max)
        *max = hi;
}

// The sign of the 2D cross product of u-o and v-o. Collinear points give -1, so 0 is never
// returned.
int SideOfLine(const CVec& u, const CVec& o, const CVec& v)
{
    const double cross = (u.x - o.x) * (v.y - o.y) - (v.x - o.x) * (u.y - o.y);
    return cross > 0.0 ? 1 : -1;
}

bool SegmentsIntersect(const CVec& p1, const CVec& p2, const CVec& q1, const CVec& q2)
{
    // SideOfLine's product is only ever 1 or -1, so both segments must have their ends on opposite
    // sides of the other's line.
    return SideOfLine(p2, p1, q1) * SideOfLine(p2, p1, q2) <= 0 &&
           SideOfLine(q2, q1, p1) * SideOfLine(q2, q1, p2) <= 0;
}

bool IntersectSegments(CVec& out, const CVec& p1, const CVec& p2, const CVec& q1, const CVec& q2)
{
    if (!SegmentsIntersect(p1, p2, q1, q2))
        return false;
    const CVec r = p1 - p2;
    const CVec s = q1 - q2;
    // The denominator is zero for parallel segments, which get no point. t is measured along r
    // from p2: 0 at p2, 1 at p1.
    const double den = s.x * r.y - r.x * s.y;
    if (std::fabs(den) <= kTiny)
        return false;
    const double t = (s.x * (q2.y - p2.y) - s.y * (q2.x - p2.x)) / den;
    // Computed before storing: out may be one of the inputs. w is left alone.
    const double ox = p2.x + r.x * t;
    const double oy = p2.y + r.y * t;
    const double oz = p2.z + r.z * t;
    out.Set(ox, oy, oz);
    return true;
}

// u is the projection parameter along a to b (0 at a, 1 at b), and distance is measured to the
// infinite line. For a=(0,0), b=(2,0) and p=(1,3): u=2/4=0.5 and distance=3. When a equals b, the
// distance is set to 1 and u to 0.
void DistanceToLine(double& distance, double& u, const CVec& a, const CVec& b, const CVec& p)
{
    const double dx = b.x - a.x;
    const double dy = b.y - a.y;
    const double len2 = dx * dx + dy * dy;
    if (len2 > 0.0) {
        u = ((p.x - a.x) * dx + (p.y - a.y) * dy) / len2;
        const double fx = a.x + u * dx - p.x;
        const double fy = a.y + u * dy - p.y;
        distance = std::sqrt(fx * fx + fy * fy);
    } else {
        distance = 1.0;
        u = 0.0;
    }
}

// The polygon is closed: the last edge runs from n-1 back to 0 through the modulo. n of 0 returns
// kFar. Projections that fall outside an edge are skipped, because the end distances already cover
// them.
double DistanceToPolygon(const CVec* points, unsigned n, const CVec& p)
{
    double best = kFar;
    if (!points)
        return best;
    for (unsigned i = 0; i < n; ++i) {
        const CVec& vi = points[i];
        const CVec& vj = points[(i + 1) % n];
        best = std::min(best, p.Dist2D(vi));
        best = std::min(best, p.Dist2D(vj));
        // A zero-length edge has no line: DistanceToLine's stand-in distance
        // of 1 would otherwise pull every far point to within 1 of the outline.
        if (vi.x == vj.x && vi.y == vj.y)
            continue;
        double d = 0.0, u = 0.0;
        DistanceToLine(d, u, vi, vj, p);
        if (u >= 0.0 && u <= 1.0)
            best = std::min(best, d);
    }
    return best;
}

double DistanceToPolygonXY(const CVec* points, unsigned n, double x, double y)
{
    return DistanceToPolygon(points, n, CVec(x, y, 0.0));
}

// Even-odd rule: counts the edges, closing edge included, crossed by a ray from p along +x to
// x=1e8.
bool IsPointInPolygon(const CVec* points, int n, const CVec& p)
{
    if (!points || n < 1)
        return false;
    const CVec rayEnd(1e8, p.y, p.z);
    int crossings = 0;
    for (int i = 0; i < n - 1; ++i)
        if (SegmentsIntersect(p, rayEnd, points[i], points[i + 1]))
            ++crossings;
    if (SegmentsIntersect(p, rayEnd, points[n - 1], points[0]))
        ++crossings;
    return (crossings & 1) != 0;
}

bool IsPointInPolygonXY(const CVec* points, int n, double x, double y)
{
    return IsPointInPolygon(points, n, CVec(x, y, 0.0));
}

int IntersectSegmentWithPolygon(CVec& first, CVec& second, const CVec& p1, const CVec& p2,
                                const CVec* points, unsigned n)
{
    // Fewer than three vertices give 0.
    if (!points || n < 3)
        return 0;
    // Copies: first or second may be one of the segment's ends.
    const CVec a(p1);
    const CVec b(p2);
    int found = 0;
    // Stops after two hits. These come in edge order, not in order along the segment.
    for (unsigned i = 0; i < n && found < 2; ++i) {
        CVec hit;
        if (!IntersectSegments(hit, a, b, points[i], points[(i + 1) % n]))
            continue;
        // Only x, y and z are results; w keeps the caller's value.
        CVec& target = (found == 0) ? first : second;
        target.Set(hit.x, hit.y, hit.z);
        ++found;
    }
    return found;
}

int IntersectSegmentWithPolygon(CVec* first, CVec* second, const CVec& p1, const CVec& p2,
                                const CVec* points, unsigned n)
{
    // Starts from the caller's values, so an output that gets no hit, and w, keep them.
    CVec a = first ? *first : CVec();
    CVec b = second ? *second : CVec();
    const int found = IntersectSegmentWithPolygon(a, b, p1, p2, points, n);
    if (found >= 1 && first)
        *first = a;
    if (found >= 2 && second)
        *second = b;
    return found;
}
