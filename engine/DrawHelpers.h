// Shared helpers that effects draw with: backgrounds, colour variations and
// palettes, point jitter, strokes, leaf outlines, frames, tiled textures,
// stock phrases, random circles, force-field bands and a circular mirror.
//
// Every random number comes from the program's generator, one draw per
// statement in a fixed order: a seed reproduces a picture only when each
// helper draws exactly as documented here.
#pragma once

#include <memory>
#include <vector>

#include "imaging/Geometry.h"
#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CBkg;
class CDADC;
class CDC;
class CFilterArgs;
class CPolygon;
class CPsOp;

// ---- Backgrounds

// By the design's image type: 0 paints the design over the whole output,
// 1 stretches the whole input over it (nearest sampling, plain copy), 2 does
// the same and turns the output grey. Another type is reported in a message
// box and nothing is drawn. False when nothing was drawn.
bool DrawBackground(CDADC* output, const CDADC* input, const CBkg& bkg);
// The input stretched over the whole output.
bool DrawImageBackground(CDADC* output, const CDADC* input);
// The arguments' input stretched over their filter canvas.
bool CopyInputToFilter(CFilterArgs* args);

// ---- Colours

// The colour with its hue moved by up to 179 * strength degrees and its
// saturation and value by up to strength / 2 each (three draws, in that
// order, even at strength 0). A strength outside 0..1 returns the colour
// unchanged and draws nothing.
COLORREF RandomColorVariation(COLORREF colour, double strength);
// RandomColorVariation painted at (x, y): one pixel at scale 1, else the
// scale x scale block at (x * scale, y * scale).
void PutVariedPixel(CDC* dc, int x, int y, int scale, COLORREF colour, double strength);
// A colour that stands out against the given one: RandomBool, then either
// the opposite hue with a random value or the inverted value with a random
// hue, then a random saturation (three draws).
COLORREF RandomContrastColor(COLORREF colour);
// A random colour brightened by 1.2 and a contrasting colour to it.
void RandomColorPair(COLORREF* first, COLORREF* second);
// The entry nearest by |dR| + 2|dG| + |dB|, the first of equals winning;
// entry 0 when count is 0, black without a palette.
COLORREF FindNearestPaletteColor(const COLORREF* palette, unsigned count, COLORREF colour);
// |dR| + |dG| + |dB|.
unsigned ColorDistance(COLORREF a, COLORREF b);
// RGB(r * level / 255, ...) in integers, each channel cut to its low 8 bits.
COLORREF ScaleRgbByLevel(int red, int green, int blue, int level);

// ---- Points

// out[i] = in[i] * factor.
void ScalePoints(POINT* out, const POINT* in, unsigned count, int factor);
// The integer means of x and of y; (0, 0) for no points.
POINT GetMeanPoint(const POINT* points, unsigned count);
// x += RandomInt(-n, n), then y += RandomInt(-n, n).
void JitterPoint(POINT* point, int n);
// JitterPoint, then x kept within 0..width-1 and y within 0..height-1.
void JitterPointWithin(POINT* point, int n, const SIZE* size);
// a + RandomReal(-f, f) * a.
double VaryByFraction(double a, double f);
// The image point of u, v in -1..1 (u rightwards, v upwards):
// (w/2 + w/2 u, h/2 - h/2 v, 0).
CVec NormToImagePoint(double u, double v, const SIZE* size);

// ---- Strokes

// A straight stroke centred on (x, y); angle 0 is vertical.
struct CStroke {
    int x = 0;
    int y = 0;
    double angle = 0.0;  // radians
    double length = 0.0; // pixels
};
// The stroke's two end points: half extents trunc(sin a * length) / 2 and
// trunc(cos a * length) / 2, the horizontal one grown by 1 when either is 0.
void GetStrokeEnds(const CStroke& stroke, POINT* from, POINT* to);
// The stroke with the DC's pen (move-to, line-to) and as a line of the
// writer; either may be null.
void DrawStroke(const CStroke* stroke, CDC* dc, CPsOp* ps);
// The angle of point p around centre c, y counted upwards:
// atan2(c.y - p.y, p.x - c.x).
double GetAngleToPoint(POINT p, POINT c);

// ---- Outlines

// A closed unit outline along x from -0.5 to 0.5, every x shifted by the
// offset: shape 1 a leaf of ten points, shape 2 a petal of sixteen points
// (a table and its mirror image), any other a lens of two sine arcs (ten).
std::unique_ptr<CPolygon> MakeLeafPolygon(int shape, double offset);

// ---- Frames: the inside of a frame of width b around an image, in one
// colour (the frame-type table's rectangle, oval and octagon). The DC's pen
// and brush are left as they were.
void FillFrameRectangle(CDC* dc, const SIZE* size, int b, COLORREF colour);
void FillFrameOval(CDC* dc, const SIZE* size, int b, COLORREF colour);
void FillFrameOctagon(CDC* dc, const SIZE* size, int b, COLORREF colour);

// ---- Sizes

// The size divided by factor when both quotients exceed 20, else as it is.
SIZE GetReducedSize(const SIZE* size, int factor);

// ---- Textures

// A pool canvas of the size tiled with the texture picture NAME.JPG of the
// texture folder, each tile the picture at scale times its size from (0, 0);
// null when there is no such file or no canvas. The caller gives the canvas
// back to the pool.
CDADC* MakeTiledTexture(const char* name, const SIZE* size, int scale);

// ---- Phrases

constexpr int kNumStockPhrases = 18;
// One of the stock phrases, by RandomIntBetween(0, 17).
const char* GetRandomPhrase();

// ---- Random circles

struct CCircleRecord {
    double radius = 0.0;
    CVec centre;
};
// Up to *count circles inside the area that do not overlap (they may
// touch), tried at radii from r0 shrinking by 0.95 down to r0 / 5, each
// radius varied by the fraction f; *count becomes the number placed.
std::vector<CCircleRecord> MakeRandomCircles(int* count, const SIZE* size, double r0, double f);

// ---- Bands from a force field

// Fills the scale x scale block of every field value with
// MixColors(t^2, colourA, colourB), t rising from 0 at multiples of the
// period to 1 half-way between them. Shows the status text, reports progress
// after each row and stops when bAbort is raised. A null field is logged.
void DrawLevelsFromForceField(CDC* dc, int scale, int period, COLORREF colourA, COLORREF colourB,
                              const BYTE* field, const SIZE* size, ProgressValue* progress, int low, int high,
                              const char* status);

// ---- Mirrors

// The canvas's pixel at (x, y), or, beyond the radius from the centre, the
// pixel mirrored back across the circle along its ray (read clamped).
COLORREF GetPixelReflectedInCircle(int x, int y, const CVec& centre, const CDADC* canvas, double radius);
