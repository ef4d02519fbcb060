// The contour tracer: the iso-lines of a force field at evenly spaced levels,
// each line drawn in the style of the effect that asked for it (height lines
// with labels, rows of dots, ribbon bands, or dots and rays).
//
// The caller fills one CContourRequest and calls DrawContours once. Effects
// hand over the few settings a style reads in small records of their own, so
// this code knows no effect class.
#pragma once

#include <functional>

#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CDC;
class CPsOp;

// Styles: the type ids of the effects that trace contours.
constexpr int kContourRelief = 95;
constexpr int kContourIndigo = 54;
constexpr int kContourPointilism = 86;
constexpr int kContourRibbons = 97;
constexpr int kContourPsyche = 91;

// What the Ribbons style reads of its effect.
struct CRibbonsContourStyle {
    COLORREF m_colOutline = RGB(0, 0, 0);
    COLORREF m_colRibbon1 = RGB(255, 255, 255);
    COLORREF m_colRibbon2 = RGB(255, 255, 255);
    double m_StrokeWidthPcent = 1.0;  // band width, percent of the canvas diagonal
};

// What the Psychedelic style reads of its effect: the dot size and the
// effect's palette pick, a colour differing from the one given (0: any).
struct CPsycheContourStyle {
    double m_DotDiamPcent = 0.0;  // percent of the canvas diagonal
    std::function<COLORREF(COLORREF avoid)> GetRandomPaletteColor;
};

struct CContourRequest {
    // The field: values 0..255, row y at [y * iWidth].
    const BYTE* pField = nullptr;
    int iWidth = 0;
    int iHeight = 0;
    double dFirstLevel = 0.0;
    double dLevelStep = 0.0;
    int iScale = 1;  // supersampling factor of the canvas
    CDC* pDC = nullptr;
    CPsOp* pPsOp = nullptr;  // read by the Psychedelic style only
    // Traced points run over 0..1 and are multiplied by these.
    int iCanvasWidth = 0;
    int iCanvasHeight = 0;
    int iProgressLow = 0;
    int iProgressHigh = 100;
    ProgressValue* pProgress = nullptr;
    int iStyle = 0;

    struct Relief {
        COLORREF colBelow = RGB(0, 0, 0);
        COLORREF colBetween = RGB(0, 0, 0);
        COLORREF colAbove = RGB(0, 0, 0);
        double dLower = 0.0;  // thresholds in field units
        double dUpper = 255.0;
        bool bLabels = false;
        int iPenWidth = 1;
    } relief;
    struct Indigo {
        COLORREF colDot = RGB(0, 0, 0);
        int iDotRadius = 1;  // canvas pixels
        int iDensity = 5;    // a dot every 11 - iDensity points
        double dColorVar = 0.0;
    } indigo;
    struct Pointilism {
        int iDotRadius = 1;
        int iDensity = 0;
        const CDC* pSourceDC = nullptr;  // the picture whose colours the dots take
    } pointilism;
    const CRibbonsContourStyle* pRibbons = nullptr;
    const CPsycheContourStyle* pPsyche = nullptr;
};

// The map to trace: the field reduced by factor (GetReducedSize) into a
// force-field buffer the caller gives back. Null, without the error a
// refused resize reports, when a side of the reduced size is under 20 (the
// picture is too small to trace), and null when no buffer can be had.
BYTE* CreateContourField(const BYTE* field, const SIZE& size, int factor, SIZE* reduced);

// A request of the style over the whole canvas (scale times the map's
// picture), with levels first, first + step, ... and the progress range.
CContourRequest MakeContourRequest(int style, const BYTE* field, const SIZE& fieldSize, double firstLevel,
                                   double levelStep, CDC* dc, const SIZE& canvasSize, int scale,
                                   ProgressValue* progress, int low, int high);

// Traces and draws; reports progress over the request's range and stops after
// the level during which bAbort is raised.
void DrawContours(const CContourRequest* request);

// A traced point: x over 0..1 of the field's width, y of its height.
struct CContourPoint {
    double x = 0.0;
    double y = 0.0;
};
// Receives every traced line of every level, in drawing order.
using ContourLineSink = std::function<void(double level, const CContourPoint* points, int count)>;

// The tracing of DrawContours without the drawing: the same levels, lines,
// progress and stop, each line handed to the sink.
void TraceContourLines(const CContourRequest& request, const ContourLineSink& sink);
