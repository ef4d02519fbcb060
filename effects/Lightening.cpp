/*
 * Draws lightning over the picture. The filter canvas first receives the picture, then
 * m_iNumSources bolts leave CEffSrc's circle at t values spread around it. BuildBolt turns each
 * bolt into segments, recursing for forks, and DrawBolt strokes them in grey into a pooled glow
 * canvas while growing a bounding box. Inside that box, each pixel is then mixed toward m_Color by
 * the glow's brightness. CEffSrc also reads and writes its own settings lines and clamps what it
 * reads.
 */
#include "effects/Lightening.h"

#include <algorithm>
#include <cmath>

#include "engine/ApplyStart.h"
#include "engine/EffectSettings.h"
#include "engine/FilterFactory.h"
#include "engine/Pooled.h"
#include "engine/helpers/Backgrounds.h"
#include "engine/helpers/Points.h"
#include "imaging/Bkg.h"
#include "imaging/DADC.h"
#include "imaging/DadcPool.h"
#include "imaging/ParamIO.h"
#include "imaging/Random.h"
#include "imaging/Utils.h"

namespace {

const CFilterRegistrar<CLightening> gRegistrar;

constexpr int kBoltPoints = 25;
constexpr int kDeepestFork = 3;

// Widens the box to take in p, with a margin of width, on the side p crosses; a point already
// inside leaves the box unchanged.
void GrowBox(RECT* box, POINT p, int width)
{
    if (p.x < box->left)
        box->left = p.x - width;
    if (p.x > box->right)
        box->right = p.x + width;
    if (p.y > box->bottom)
        box->bottom = p.y + width;
    if (p.y < box->top)
        box->top = p.y - width;
}

}  // namespace

void CEffSrc::ParamIO(FILE* file, int write)
{
    ParamIODouble(file, "EFFSRC_m_RadiusPcent", &m_RadiusPcent, write);
    ParamIODouble(file, "EFFSRC_m_DegsAngle", &m_DegsAngle, write);
    ParamIODouble(file, "EFFSRC_m_Posx", &m_Posx, write);
    ParamIODouble(file, "EFFSRC_m_Posy", &m_Posy, write);
    ParamIOEnum(file, "EFFSRC_m_eSrcGeom", &m_eSrcGeom, write);
    ParamIOInt(file, "EFFSRC_m_iNumSides", &m_iNumSides, write);
    if (write)
        return;
    using namespace settings_detail;
    m_RadiusPcent = KeepRealInRange(m_RadiusPcent, 0.0, 100.0);
    m_DegsAngle = KeepRealInRange(m_DegsAngle, -180.0, 180.0);
    m_Posx = KeepRealInRange(m_Posx, -kMaxPos, kMaxPos);
    m_Posy = KeepRealInRange(m_Posy, -kMaxPos, kMaxPos);
    // Only the circle is drawn; any other geometry read would start every
    // bolt at the centre with a message per bolt.
    m_eSrcGeom = 0;
    m_iNumSides = KeepIntInRange(m_iNumSides, 1, kMaxSides);
}

// Compares radius, angle, position and geometry; m_iNumSides and m_Corners take no part.
bool CEffSrc::operator==(const CEffSrc& other) const
{
    return IsEqualParam(m_RadiusPcent, other.m_RadiusPcent) && IsEqualParam(m_DegsAngle, other.m_DegsAngle) &&
           IsEqualParam(m_Posx, other.m_Posx) && IsEqualParam(m_Posy, other.m_Posy) && m_eSrcGeom == other.m_eSrcGeom;
}

void CEffSrc::Randomize()
{
    m_RadiusPcent = 0.0;
    m_DegsAngle = RandomReal(-180.0, 180.0);
    m_Posx = RandomReal(-0.5, 0.5);
    m_Posy = RandomReal(-0.5, 0.5);
    m_eSrcGeom = 0;
    m_iNumSides = 5;
}

CVec CEffSrc::GetDirection(double t) const
{
    // With angle 0, t 0 gives minus a quarter turn, (0, -1), which is up because y grows downward;
    // t 0.25 gives (1, 0), to the right.
    const double a = KeepWithinRange(t, 0.0, 1.0) * kFullTurn + DegToRad(m_DegsAngle) - kQuarterTurn;
    return CVec(std::cos(a), std::sin(a), 0.0);
}

CVec CEffSrc::GetPoint(double t, const SIZE& size) const
{
    const CVec c = NormToImagePoint(m_Posx, m_Posy, &size);
    CVec out = GetDirection(t);
    // With radius 0, as the constructor and Randomize set it, every bolt starts at the centre
    // point.
    out.SetLength2D(PercentOfDiagonal(m_RadiusPcent, size));
    return c + out;
}

void CLightening::AutoChooseFilterParams(CHsvColor* /*hsv*/, const SIZE* /*imageSize*/)
{
    const int red = RandomIntBetween(240, 255);
    const int green = RandomIntBetween(240, 255);
    const int blue = RandomIntBetween(250, 255);
    m_Color = RGB(red, green, blue);
    if (RandomIntBetween(0, 5) == 5)
        m_iNumSources = RandomIntBetween(1, 20);
    else
        m_iNumSources = 1;
    m_EffSrc.Randomize();
    m_LengthPcent = RandomReal(5.0, 65.0);
    m_WidthPcent = RandomReal(0.01, 1.005);
}

void CLightening::BuildBolt(std::vector<CVecPair>& bolt, const CVec& P, const CVec& D, int depth) const
{
    if (depth > kDeepestFork)
        return;
    const double len = D.Length2D();
    // Jitter grows linearly from 0 at the start to ±4 percent of the length at the end. With len
    // 200, j0 is 4 and the last point moves up to ±8, while the first point stays exactly on P.
    const double j0 = 0.02 * len;
    // Forks are half as likely at each point when there are several bolts.
    const int chance = Accepted(&CLightening::m_iNumSources) > 1 ? 5 : 10;
    CVec prev = P;
    for (int k = 0; k < kBoltPoints; ++k) {
        const double f = static_cast<double>(k) / (kBoltPoints - 1);
        const double j = 2.0 * j0 * f;
        const double dy = RandomReal(-j, j);
        const double dx = RandomReal(-j, j);
        const CVec Q = P + D * f + CVec(dx, dy, 0.0);
        bolt.emplace_back(prev, Q);
        if (k > 0) {
            double turn = 0.0;
            bool fork = false;
            // There are two separate tries. The first forks with a positive turn; the second runs
            // only if the first misses and forks with a negative turn.
            if (RandomIntBetween(0, 100) < chance) {
                fork = true;
            } else if (RandomIntBetween(0, 100) < chance) {
                fork = true;
                turn = -1.0;
            }
            if (fork) {
                CVec E = Q - prev;
                // A fork is a third to a quarter of the parent's length and leaves along the last
                // segment, turned by about an eighth of a half turn. Its segments are appended
                // right after the parent's current one, and depth stops recursion past
                // kDeepestFork.
                E.SetLength2D(len / RandomReal(3.0, 4.0));
                E.Rotate2D(turn < 0.0 ? RandomReal(-kHalfTurn / 8.0, -kHalfTurn / 7.0)
                                      : RandomReal(kHalfTurn / 7.0, kHalfTurn / 8.0));
                BuildBolt(bolt, Q, E, depth + 1);
            }
        }
        prev = Q;
    }
}

void CLightening::DrawBolt(CDADC* glow, const std::vector<CVecPair>& bolt, int w0, int s, RECT* box)
{
    CDC* dc = glow->m_pDC;
    // The merge pen ORs each stroke's grey into what is already there, so overlapping bolts
    // brighten rather than cover one another.
    const int oldRop = dc->SetROP2(R2_MERGEPEN);
    for (const CVecPair& segment : bolt) {
        if (bAbort)
            break;
        const POINT a(TruncToInt(segment.m_P1.x), TruncToInt(segment.m_P1.y));
        const POINT b(TruncToInt(segment.m_P2.x), TruncToInt(segment.m_P2.y));
        // Strokes go from widest down to width 1 in steps of 2. With w0 7, the greys are 18, 54
        // and 90 at widths 7, 5 and 3, then the core is drawn at 255 with width s.
        for (int w = w0; w >= 1; w -= 2) {
            const bool core = w <= 2;
            const int width = core ? s : w;
            const int g = core ? 255 : (w0 - w + 1) * 127 / w0;
            CPen pen(PS_SOLID, width, RGB(g, g, g));
            CPen* old = dc->SelectObject(&pen);
            dc->MoveTo(a);
            dc->LineTo(b);
            dc->SelectObject(old);
            GrowBox(box, a, width);
            GrowBox(box, b, width);
        }
    }
    dc->SetROP2(oldRop);
}

bool CLightening::Apply(CFilterArgs* args)
{
    const ApplyStart start(args);
    if (!start)
        return false;
    SetPercent(start.progress, 0, 100, 0, "Lightening...");
    CBkg image;
    image.m_eImageType = CBkg::kImage;
    DrawBackground(start.filter, start.input, image);
    const SIZE size = start.filter->GetSize();
    const double L = PercentOfDiagonal(Accepted(&CLightening::m_LengthPcent), size);
    // OR with 1 makes the width odd so the stroke loop reaches 1; 4 becomes 5, and 0 becomes 1, a
    // core-only bolt.
    const int w0 = PercentOfDiagonalInt(Accepted(&CLightening::m_WidthPcent), size) | 1;
    // A pooled canvas: a fresh one this large is slow to come by and cannot
    // be stopped while it is cleared.
    const PooledCanvas glow(GetDadcPool().GetDADC(size));
    if (!glow)
        return false;
    RECT box{0, 0, 0, 0};
    const int n = Accepted(&CLightening::m_iNumSources);
    std::vector<CVecPair> bolt;
    for (int i = 0; i < n; ++i) {
        // Each bolt's t is its even share of the turn plus up to half a share either way. With n
        // 4, the bases are 0, 0.25, 0.5 and 0.75, each ±0.125, and GetDirection clamps any t below
        // 0.
        const double t = static_cast<double>(i) / n + RandomReal(-1.0 / (2 * n), 1.0 / (2 * n));
        const CVec P = m_EffSrc.GetPoint(t, size);
        const CVec D = m_EffSrc.GetDirection(t) * L;
        bolt.clear();
        BuildBolt(bolt, P, D, 0);
        DrawBolt(glow.get(), bolt, w0, start.scale, &box);
        // The text the bolt once carried came scrambled from the program's
        // own bytes; no text is written.
        SetPercent(start.progress, 0, 50, i * 100 / n, "...crackling...");
        if (bAbort)
            break;
    }
    // The box is clipped to the canvas before its rows are read.
    box.left = std::max<LONG>(box.left, 0);
    box.top = std::max<LONG>(box.top, 0);
    box.right = std::min<LONG>(box.right, size.cx - 1);
    box.bottom = std::min<LONG>(box.bottom, size.cy - 1);
    if (box.right - box.left > 0) {
        const BYTE red = GetRValue(m_Color);
        const BYTE green = GetGValue(m_Color);
        const BYTE blue = GetBValue(m_Color);
        for (int y = box.top; y <= box.bottom && !bAbort; ++y) {
            const BYTE* g = glow->Row(y) + 3 * box.left;
            BYTE* p = start.filter->Row(y) + 3 * box.left;
            for (int x = box.left; x <= box.right; ++x, g += 3, p += 3) {
                // The glow is grey, so its green byte serves as the blend weight, and pixels with
                // no glow are skipped. Rows hold blue, green and red in that order; a weight of
                // 255 sets the pixel to m_Color.
                if (g[1] == 0)
                    continue;
                const double t = g[1] / 255.0;
                p[0] = static_cast<BYTE>(t * blue + (1.0 - t) * p[0]);
                p[1] = static_cast<BYTE>(t * green + (1.0 - t) * p[1]);
                p[2] = static_cast<BYTE>(t * red + (1.0 - t) * p[2]);
            }
            SetPercent(start.progress, 50, 100, (y - box.top) * 100 / std::max<LONG>(1, box.bottom - box.top),
                       "...descending...");
        }
    }
    return !bAbort;
}
