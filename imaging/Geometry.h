// Points, directions and 4 x 4 transformation matrices, and the 2-D
// geometry built on them: segment intersection, distances to lines and
// polygons, point-in-polygon and extents.
//
// All coordinates are doubles. The 2-D operations use x and y and leave z
// and w alone unless said otherwise.
#pragma once

// A point or direction of four components x, y, z, w (indices 0..3).
class CVec {
public:
    double x = 0.0;
    double y = 0.0;
    double z = 0.0;
    double w = 0.0;

    CVec() = default;
    CVec(double px, double py, double pz) : x(px), y(py), z(pz), w(0.0) {}
    CVec(const CVec&) = default;
    CVec& operator=(const CVec&) = default;

    // Component i; a bad index shows a warning and reads 1.0.
    double operator[](unsigned i) const;
    // Sets component i (0..3); a bad index shows a warning and changes nothing.
    void setval(unsigned i, double v);

    void SetX(double v) { x = v; }
    void SetY(double v) { y = v; }
    void SetZ(double v) { z = v; }
    // Leaves w as it is.
    void Set(double px, double py, double pz);

    // Component-wise over all four components.
    CVec operator+(const CVec& o) const;
    CVec operator-(const CVec& o) const;
    CVec& operator+=(const CVec& o);
    CVec operator*(double f) const;
    CVec operator/(double f) const;
    bool operator==(const CVec& o) const;
    bool operator!=(const CVec& o) const;

    // x, y and z only.
    double Dot(const CVec& o) const;
    // this = a x b.
    void SetCross(const CVec& a, const CVec& b);
    // Angle between two unit vectors, radians.
    double AngleTo(const CVec& o) const;

    double Length2D() const;
    double Length3D() const;
    double Dist2D(const CVec& o) const;
    double Dist3D(const CVec& o) const;

    // x and y divided by the 2-D length; a zero vector stays zero.
    void Normalize2D();
    // x, y and z divided by the 3-D length; a (near) zero vector becomes (1, 0, 0).
    void Normalize();

    // x, y and z only.
    void MakeAbs();
    void Negate();
    CVec Negated() const;

    // out = this + (other - this) * t, all four components.
    CVec& Lerp(CVec& out, const CVec& other, double t) const;
    // Direction from this point to other, radians (atan2).
    double DirectionTo(const CVec& other) const;

    // Turns x, y about the origin, keeping the 2-D length.
    void Rotate2D(double radians);
    void RotateAbout2D(double radians, const CVec& centre);
    // Keeps the direction of (x, y) and sets its length.
    void SetLength2D(double length);
    // Adds a random -d..d to x, then y, then z (three draws, in that order).
    void Jitter(double d);

    // out = this point reflected across the line through a and b.
    CVec& MirrorAcrossLine(CVec& out, const CVec& a, const CVec& b) const;
    CVec& MirrorAcrossLine(CVec* out, const CVec& a, const CVec& b) const;
};

// The two ends of a segment.
class CVecPair {
public:
    CVec m_P1;
    CVec m_P2;

    CVecPair() = default;
    CVecPair(const CVec& a, const CVec& b) : m_P1(a), m_P2(b) {}
    void Set(const CVec& a, const CVec& b);
};

// A 4 x 4 matrix of doubles, row-major. Points are column vectors: column 3
// holds the translation.
class CMatrix {
public:
    CMatrix();  // the identity
    CMatrix(const CMatrix&) = default;
    CMatrix& operator=(const CMatrix&) = default;

    // A bad row or column shows a warning; getval then reads 1.0 and setval
    // changes nothing.
    double getval(unsigned row, unsigned column) const;
    void setval(unsigned row, unsigned column, double v);

    void SetIdentity();
    void SetScale(const CVec& s);
    void SetTranslate(const CVec& t);
    // Rotation about axis 0 (x), 1 (y) or 2 (z); for z a point (x, y) becomes
    // (x cos - y sin, x sin + y cos).
    void SetRotate(double radians, int axis);

    // out = this x other. out may be this or other.
    CMatrix& Multiply(CMatrix& out, const CMatrix& other) const;

    // The point (x, y, z, 1) transformed; out.w = 0.
    CVec& TransformPoint(CVec& out, const CVec& p) const;
    // x and y only; out.z and out.w are left as they are.
    void Transform2D(CVec& out, const CVec& p) const;
    // The 3 x 3 part, without translation; out.w = 0.
    CVec& TransformVector(CVec& out, const CVec& v) const;

    // Maps a1 to b1 and a2 to b2 in x and y (every other element 0); the
    // identity when a1 and a2 share an x or a y.
    void SetRectMapping(const CVec& a1, const CVec& a2, const CVec& b1, const CVec& b2);
    // Scale first, then turn about the origin (z axis), then move.
    void SetScaleRotateTranslate(const CVec& scale, double radians, const CVec& move);
    void SetScaleRotateTranslate(const CVec* scale, double radians, const CVec* move);
    // As SetScaleRotateTranslate, after moving centre (x, y) to the origin.
    void SetCentredTransform(const CVec& centre, const CVec& scale, double radians, const CVec& move);

private:
    double m_d[16];
};

// The identity, element by element.
void MakeIdentityMatrix(CMatrix& m);

// out = the component-wise sum of the points.
void SumVecs(CVec& out, const CVec* points, unsigned n);
void SumVecs(CVec* out, const CVec* points, int n);

// Per component x, y, z the smallest and largest value; with no points min
// stays at 1e100 and max at -1e100.
void GetExtents(CVec& min, CVec& max, const CVec* points, unsigned n);
void GetExtents(CVec* min, CVec* max, const CVec* points, int n);

// 1 when (u - o) x (v - o) is positive in x, y; -1 otherwise (collinear too).
int SideOfLine(const CVec& u, const CVec& o, const CVec& v);
// Whether segment p1-p2 crosses q1-q2. Collinear segments never count.
bool SegmentsIntersect(const CVec& p1, const CVec& p2, const CVec& q1, const CVec& q2);
// The crossing point of the two segments into out (x, y, z); false when they
// do not cross or are parallel.
bool IntersectSegments(CVec& out, const CVec& p1, const CVec& p2, const CVec& q1, const CVec& q2);

// Distance from p to the line through a and b in x, y, and the parameter u of
// the foot of the perpendicular (0 at a, 1 at b). When a and b coincide:
// distance 1, u 0.
void DistanceToLine(double& distance, double& u, const CVec& a, const CVec& b, const CVec& p);

// Smallest x, y distance from p to the outline of the closed polygon; 1e100
// for no points.
double DistanceToPolygon(const CVec* points, unsigned n, const CVec& p);
double DistanceToPolygonXY(const CVec* points, unsigned n, double x, double y);

// Crossing parity of the ray from p to (1e8, p.y) with the closed polygon.
bool IsPointInPolygon(const CVec* points, int n, const CVec& p);
bool IsPointInPolygonXY(const CVec* points, int n, double x, double y);

// The first two crossings of segment p1-p2 with the edges of the closed
// polygon, in edge order; returns how many were found (0, 1 or 2).
int IntersectSegmentWithPolygon(CVec& first, CVec& second, const CVec& p1, const CVec& p2,
                                const CVec* points, unsigned n);
int IntersectSegmentWithPolygon(CVec* first, CVec* second, const CVec& p1, const CVec& p2,
                                const CVec* points, unsigned n);
