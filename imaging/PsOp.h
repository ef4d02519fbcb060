// The PostScript and EPS writer of vector-capable effects.
//
// While an effect draws on its canvas it hands the same lines, polygons,
// circles and rectangles to the writer in its apply arguments, which writes
// them as PostScript text. Without a file name the writer is idle and every
// drawing call does nothing, so effects call it unconditionally.
//
// Life cycle: idle -> named (SetData) -> open (WriteHeader) -> idle again
// (WriteEndAndClose, which also clears the name). Numbers are written with
// "%f", so the same effect and seed give the same file.
#pragma once

#include "imaging/AtomicFile.h"

#include <memory>

#include <cstdio>
#include <string>

#include "platform/sys/WinTypes.h"

class CVec;

// Where a drawing lands on the page: the drawing spans (0, 0)..size in its
// own coordinates, and its point (x, y) becomes the page point
// (sx (x + tx), sy (y + ty)), as the scale and translate written map it.
struct CPsPageMapping {
    SIZE size;
    double sx = 1.0;
    double sy = 1.0;
    double tx = 0.0;
    double ty = 0.0;
};

class CPsOp {
public:
    enum { kPostScript = 0, kEps = 1 };

    CPsOp() = default;
    CPsOp(const char* name, const SIZE& pageSize, double borderPercent);
    // A copy is idle unless the original is merely named (then it takes the
    // name, page and border); an open stream is never shared.
    CPsOp(const CPsOp& other);
    CPsOp& operator=(const CPsOp& other);
    // Closes an open file without a trailer.
    ~CPsOp();

    // Back to idle: closes an open file (no trailer), clears the name, font
    // "Courier", kind PostScript. Page size and border stay.
    void Reset();
    // A name without an extension gets ".PS"; any extension other than .PS
    // and .EPS (any case) leaves the writer idle after a message.
    void SetData(const char* name, const SIZE& pageSize, double borderPercent);
    void CopyData(const CPsOp& other);

    // Opens the file and writes the header; the writer stays idle when there
    // is no name or the file cannot be made. An EPS file's bounding box is
    // the page size, drawing coordinates taken as points.
    void WriteHeader();
    // The same, then the mapping's scale and translate; an EPS file's
    // bounding box is where the mapping puts the drawing.
    void WriteHeader(const CPsPageMapping& mapping);
    void ScaleAndTranslate(double sx, double sy, double tx, double ty);
    // Writes the trailer and closes; the writer is idle afterwards.
    void WriteEndAndClose();

    void SetColor(COLORREF colour);
    void SetLineWidth(double width);
    // A line with a coordinate that is not a finite number is not written.
    void WriteLine(double x1, double y1, double x2, double y2);
    void Polyline(const POINT* points, unsigned n);
    // True when the closed path was written (at least three points).
    bool CreateClosedPath(const POINT* points, unsigned n);
    void StrokePolygon(const POINT* points, unsigned n);
    void FillPolygon(const POINT* points, unsigned n);
    void RectPath(double x1, double y1, double x2, double y2);
    void FillRect(const RECT* box, COLORREF colour);
    void StrokeRect(const RECT* box, COLORREF colour);
    void CirclePath(double x, double y, double r);
    void StrokeCircle(double x, double y, double r);
    void FillCircle(double x, double y, double r);
    // Angles in degrees.
    void ArcAngles(const CVec* centre, double r, double a1, double a2);
    void Arc(const RECT* box, const POINT* p1, const POINT* p2);

    bool IsOpen() const { return m_pFile != nullptr; }
    const std::string& GetFileName() const { return m_szFileName; }
    int GetType() const { return m_iType; }
    const SIZE& GetPageSize() const { return m_PageSize; }
    double GetBorderPercent() const { return m_dBorderPercent; }
    const std::string& GetFont() const { return m_szFont; }

private:
    void Write(const char* format, ...) __attribute__((format(printf, 2, 3)));
    // The header of WriteHeader, an EPS box enclosing the mapped drawing.
    void OpenAndWriteHeader(const CPsPageMapping& mapping);
    void CloseWithoutTrailer();
    // The rectangle's path in the colour, then the paint operator's line.
    void PaintRect(const RECT* box, COLORREF colour, const char* paint);
    int StreamHandle() const;

    std::string m_szFileName;
    // The file is written under a temporary name and renamed over the name
    // only when it was closed with its trailer, so a failed or abandoned
    // drawing never replaces a good file.
    std::unique_ptr<AtomicFile> m_pAtomic;
    FILE* m_pFile = nullptr;
    SIZE m_PageSize;
    double m_dBorderPercent = 0.0;
    int m_iType = kPostScript;
    std::string m_szFont = "Courier";
};
