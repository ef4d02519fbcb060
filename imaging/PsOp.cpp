/*
 * Writes PostScript or EPS text for an effect's drawing calls through an atomic file, so the named
 * file appears only after its trailer. SetData checks and stores the name, page size and border.
 * WriteHeader opens the file and writes the header and, optionally, the mapping. Each drawing call
 * then formats text through Write, which does nothing without an open stream. WriteEndAndClose
 * adds showpage and commits the file. Copies and assignments carry only the settings, never an
 * open stream.
 */
#include "imaging/PsOp.h"

#include <strings.h>

#include <algorithm>
#include <cmath>
#include <cstdarg>
#include <cstring>

#include "imaging/Geometry.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

namespace {

// The extension of the last path component, without its dot; empty when
// there is none.
std::string ExtensionOf(const std::string& path)
{
    // A dot before the last slash belongs to a directory, so "a.b/c" has no extension.
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    if (dot == std::string::npos || (slash != std::string::npos && dot < slash))
        return std::string();
    return path.substr(dot + 1);
}

// A bounding box in whole points, y upwards.
struct EpsBox {
    int left, bottom, right, top;
};

// The page rectangle the mapping puts the drawing on, grown on every side by
// the border percent of its diagonal there and rounded outwards.
EpsBox BoxAround(const CPsPageMapping& m, double borderPercent)
{
    // The drawing's corners (0, 0) and size, mapped as the header's scale and translate map them;
    // min and max below allow negative scales. With size 100 × 50, unit scale, no translate and a
    // 10 percent border: the diagonal is 111.8, the border 11.18, and the box -12 -12 112 62.
    const double x0 = m.sx * m.tx;
    const double x1 = m.sx * (m.size.cx + m.tx);
    const double y0 = m.sy * m.ty;
    const double y1 = m.sy * (m.size.cy + m.ty);
    const double border = borderPercent / 100.0 * std::hypot(x1 - x0, y1 - y0);
    // Held well inside int, whatever border a caller asks for.
    const auto down = [](double v) { return static_cast<int>(std::clamp(std::floor(v), -1e9, 1e9)); };
    const auto up = [](double v) { return static_cast<int>(std::clamp(std::ceil(v), -1e9, 1e9)); };
    return EpsBox{down(std::min(x0, x1) - border), down(std::min(y0, y1) - border), up(std::max(x0, x1) + border),
                  up(std::max(y0, y1) + border)};
}

bool HasAnExtension(const std::string& path)
{
    const size_t slash = path.rfind('/');
    const size_t dot = path.rfind('.');
    // A trailing dot counts, so "pic." gets no ".PS" added, has an empty extension, and is then
    // rejected by SetData.
    return dot != std::string::npos && (slash == std::string::npos || dot > slash);
}

}  // namespace

CPsOp::CPsOp(const char* name, const SIZE& pageSize, double borderPercent)
{
    SetData(name, pageSize, borderPercent);
}

CPsOp::CPsOp(const CPsOp& other)
{
    if (!other.m_pFile)
        CopyData(other);
}

CPsOp::~CPsOp() { CloseWithoutTrailer(); }

CPsOp& CPsOp::operator=(const CPsOp& other)
{
    if (this == &other)
        return *this;
    // Refused, with a log line, when either side holds a stream, so an open file is never dropped
    // or shared.
    if (m_pFile || other.m_pFile) {
        gLogger.Log(1, "CPsOp::operator= with non NULL file pointers: %d %d", StreamHandle(), other.StreamHandle());
        return *this;
    }
    CopyData(other);
    return *this;
}

int CPsOp::StreamHandle() const { return m_pFile ? fileno(m_pFile) : 0; }

void CPsOp::CloseWithoutTrailer()
{
    m_pAtomic.reset();  // removes the unfinished file
    m_pFile = nullptr;
}

void CPsOp::Reset()
{
    CloseWithoutTrailer();
    m_szFileName.clear();
    m_szFont = "Courier";
    m_iType = kPostScript;
}

void CPsOp::SetData(const char* name, const SIZE& pageSize, double borderPercent)
{
    // Reset comes first, so a call on an open writer drops its unfinished file; a null name
    // returns with the old page size and border kept.
    Reset();
    if (!name) {
        gLogger.Log(0, "CPsOp::SetData, NULL name");
        return;
    }
    m_PageSize = pageSize;
    // The sign is dropped, so -5 and 5 both give a 5 percent border.
    m_dBorderPercent = std::fabs(borderPercent);
    // An empty name asks for no vector output (an idle writer copied).
    if (!*name)
        return;
    m_szFileName = name;
    if (!HasAnExtension(m_szFileName))
        m_szFileName += ".PS";
    const std::string ext = ExtensionOf(m_szFileName);
    if (strcasecmp(ext.c_str(), "PS") != 0 && strcasecmp(ext.c_str(), "EPS") != 0) {
        gLogger.Log(0, "CPsOp::SetData, Incorrect extension for vector file:%s\nShould be .PS or .EPS",
                    m_szFileName.c_str());
        m_szFileName.clear();
    }
    m_iType = HasExtension(m_szFileName.c_str(), "EPS") ? kEps : kPostScript;
}

void CPsOp::CopyData(const CPsOp& other)
{
    // An idle original passes its empty name, so the copy is idle too but takes the original's
    // page size and border.
    SetData(other.m_szFileName.c_str(), other.m_PageSize, other.m_dBorderPercent);
}

void CPsOp::Write(const char* format, ...)
{
    // This no-op on a closed stream is what lets every drawing call run against an idle writer.
    if (!m_pFile)
        return;
    va_list args;
    va_start(args, format);
    std::vfprintf(m_pFile, format, args);
    va_end(args);
}

void CPsOp::WriteHeader()
{
    CPsPageMapping identity;
    // Unit scale and no translate, so the EPS box is the page size in points plus the border.
    identity.size = m_PageSize;
    OpenAndWriteHeader(identity);
}

void CPsOp::WriteHeader(const CPsPageMapping& mapping)
{
    OpenAndWriteHeader(mapping);
    if (m_pFile)
        ScaleAndTranslate(mapping.sx, mapping.sy, mapping.tx, mapping.ty);
}

void CPsOp::OpenAndWriteHeader(const CPsPageMapping& mapping)
{
    if (m_szFileName.empty())
        return;
    CloseWithoutTrailer();
    m_pAtomic = std::make_unique<AtomicFile>(m_szFileName.c_str());
    m_pFile = m_pAtomic->get();
    if (!m_pFile) {
        gLogger.Log(1, "Can't open vector file:\n%s\n%s.", m_szFileName.c_str(), m_pAtomic->Problem().c_str());
        m_pAtomic.reset();
        // Clearing the name keeps later WriteHeader calls idle until SetData names a file again.
        m_szFileName.clear();
        return;
    }
    if (m_iType == kEps) {
        // Programs place an EPS file by its box: it encloses the drawing
        // where it lands on the page, with the border around it.
        const EpsBox box = BoxAround(mapping, m_dBorderPercent);
        // In the format string %% prints one %, so the file gets "%!PS-Adobe-3.0 EPSF-3.0" and
        // "%%BoundingBox:".
        Write("%%!PS-Adobe-3.0 EPSF-3.0\n");
        Write("%%%%BoundingBox: %d %d %d %d\n", box.left, box.bottom, box.right, box.top);
    } else {
        Write("%%!PS-Adobe-3.0\n");
        // Only the PostScript header sets round line caps and joins.
        Write("1 setlinecap\n1 setlinejoin\n");
    }
    gLogger.Log(2, "CPsOp::WriteHeader(%s,%d):\n", m_szFileName.c_str(), StreamHandle());
}

void CPsOp::ScaleAndTranslate(double sx, double sy, double tx, double ty)
{
    // PostScript applies the translate inside the scale, so a drawing point (x, y) lands at (sx (x
    // + tx), sy (y + ty)), as CPsPageMapping describes.
    Write("\n\n%12.6f %12.6f scale\n", sx, sy);
    Write("%12.6f %12.6f translate\n", tx, ty);
}

void CPsOp::WriteEndAndClose()
{
    if (!m_pFile)
        return;
    gLogger.Log(2, "CPsOp::WriteEndAndClose(%s,%d):\n", m_szFileName.c_str(), StreamHandle());
    Write("showpage\n");
    // A failed commit is only logged; the writer is still reset to idle and the name cleared.
    if (!m_pAtomic->Commit())
        gLogger.Log(1, "CPsOp::WriteEndAndClose(%s), could not close\n%s.", m_szFileName.c_str(),
                    m_pAtomic->Problem().c_str());
    m_pAtomic.reset();
    m_pFile = nullptr;
    m_szFileName.clear();
}

void CPsOp::SetColor(COLORREF colour)
{
    // Each channel 0..255 becomes 0..1, so 255 writes 1.000000 and 128 writes 0.501961.
    Write("%f %f %f setrgbcolor\n", GetRValue(colour) / 255.0, GetGValue(colour) / 255.0,
          GetBValue(colour) / 255.0);
}

void CPsOp::SetLineWidth(double width) { Write("%f setlinewidth\n", width); }

void CPsOp::WriteLine(double x1, double y1, double x2, double y2)
{
    if (!m_pFile)
        return;
    char text[256];
    // The text is formatted before the check so that a rejected line appears in full in the log.
    std::snprintf(text, sizeof text, "%f %f moveto %f %f lineto stroke\n", x1, y1, x2, y2);
    if (!std::isfinite(x1) || !std::isfinite(y1) || !std::isfinite(x2) || !std::isfinite(y2)) {
        gLogger.Log(1, "Strange coordinate in WriteLine:\n%s\nLine not written", text);
        return;
    }
    std::fputs(text, m_pFile);
}

void CPsOp::Polyline(const POINT* points, unsigned n)
{
    if (!m_pFile || !points || n < 2)
        return;
    Write("%f %f moveto\n", static_cast<double>(points[0].x), static_cast<double>(points[0].y));
    for (unsigned i = 1; i < n; ++i)
        Write("  %f %f lineto\n", static_cast<double>(points[i].x), static_cast<double>(points[i].y));
    Write("  stroke\n");
}

bool CPsOp::CreateClosedPath(const POINT* points, unsigned n)
{
    if (!m_pFile || !points || n < 3)
        return false;
    Write("newpath\n");
    Write("%f %f moveto\n", static_cast<double>(points[0].x), static_cast<double>(points[0].y));
    for (unsigned i = 1; i < n; ++i)
        Write("  %f %f lineto\n", static_cast<double>(points[i].x), static_cast<double>(points[i].y));
    Write("  closepath\n");
    return true;
}

void CPsOp::StrokePolygon(const POINT* points, unsigned n)
{
    if (CreateClosedPath(points, n))
        Write("    stroke\n");
}

void CPsOp::FillPolygon(const POINT* points, unsigned n)
{
    if (CreateClosedPath(points, n))
        Write("    fill\n");
}

void CPsOp::RectPath(double x1, double y1, double x2, double y2)
{
    // Corners in order (x1, y1), (x2, y1), (x2, y2), (x1, y2), then closed back to the first.
    Write("%f %f moveto %f %f lineto\n", x1, y1, x2, y1);
    Write("  %f %f lineto\n", x2, y2);
    Write("  %f %f lineto\n", x1, y2);
    Write("  closepath\n");
}

void CPsOp::PaintRect(const RECT* box, COLORREF colour, const char* paint)
{
    if (!m_pFile || !box)
        return;
    SetColor(colour);
    RectPath(box->left, box->top, box->right, box->bottom);
    Write("%s", paint);
}

void CPsOp::FillRect(const RECT* box, COLORREF colour) { PaintRect(box, colour, "  fill\n"); }

void CPsOp::StrokeRect(const RECT* box, COLORREF colour) { PaintRect(box, colour, "  stroke\n"); }

void CPsOp::CirclePath(double x, double y, double r)
{
    // Starts at the rightmost point; each arct rounds one corner of the enclosing square with
    // radius r, giving four counter-clockwise quarter circles.
    Write("%f %f moveto\n", x + r, y);
    Write("  %f %f %f %f %f arct\n", x + r, y + r, x, y + r, r);
    Write("  %f %f %f %f %f arct\n", x - r, y + r, x - r, y, r);
    Write("  %f %f %f %f %f arct\n", x - r, y - r, x, y - r, r);
    Write("  %f %f %f %f %f arct\n", x + r, y - r, x + r, y, r);
}

void CPsOp::StrokeCircle(double x, double y, double r)
{
    if (!m_pFile)
        return;
    CirclePath(x, y, r);
    Write("  closepath stroke\n");
}

void CPsOp::FillCircle(double x, double y, double r)
{
    if (!m_pFile || !(r > 0.0))
        return;
    CirclePath(x, y, r);
    Write("  closepath fill\n");
}

void CPsOp::ArcAngles(const CVec* centre, double r, double a1, double a2)
{
    if (!m_pFile || !centre || !(r > 0.0))
        return;
    const double x = centre->x + r * std::cos(DegToRad(a1));
    const double y = centre->y + r * std::sin(DegToRad(a1));
    // The moveto puts the current point on the arc's start, so arc adds no line from an earlier
    // point; arc then runs counter-clockwise from a1 to a2.
    Write("%f %f moveto\n", x, y);
    Write("%f %f %f %f %f arc stroke\n", centre->x, centre->y, r, a1, a2);
}

void CPsOp::Arc(const RECT* box, const POINT* p1, const POINT* p2)
{
    if (!m_pFile || !box || !p1 || !p2)
        return;
    const CVec c((box->left + box->right) / 2.0, (box->top + box->bottom) / 2.0, 0.0);
    // The radius is half the box width, and the height is not used. For box 0 0 100 100 and p1
    // (100, 50): centre (50, 50), r 50, a1 0 degrees.
    const double r = std::abs(static_cast<double>(box->right) - box->left) / 2.0;
    const double a1 = RadToDeg(std::atan2(p1->y - c.y, p1->x - c.x));
    const double a2 = RadToDeg(std::atan2(p2->y - c.y, p2->x - c.x));
    ArcAngles(&c, r, a1, a2);
}
