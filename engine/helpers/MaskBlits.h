// Combining images through masks.
//
// Grey masks: a canvas whose red channel is an alpha 0..255 (255 lets the
// source through, 0 keeps the destination). The soft-edged ones are painted
// from CSoftMask, the one soft-edge rule of the program, which the final mix
// and the Sepia frame also use directly.
//
// One-bit masks: a memory context holding a monochrome bitmap; a cleared
// (black) pixel lets the source through, a set (white) one keeps the
// destination. Posterising effects paint them from force-field ranges.
#pragma once

#include <vector>

#include "imaging/Geometry.h"
#include "imaging/Progress.h"
#include "platform/sys/WinTypes.h"

class CBitmap;
class CDADC;
class CDC;

// ---- Alpha blending through a grey mask

// Blends source over destination with the top-left corner at (x, y): with
// g the red channel of the transparency pixel at the same source position,
// each channel becomes source * g / 255 + destination * (255 - g) / 255
// (integer quotients of each product). Parts outside the destination or
// its clip are left out. Progress lo..hi by source rows. A null canvas or
// a transparency of another size than the source is reported at level 1
// and nothing is drawn (false). A raised bAbort ends the blend before its
// next row and gives false without a message: the destination is then
// partly blended, and the render that stopped is abandoned, never shown.
// True when every row is blended.
bool DoAlphaTransparentBlit(CDADC* dest, const CDADC* source, const CDADC* transparency, int x, int y,
                            ProgressValue* progress, int lo, int hi);
bool DoAlphaTransparentBlitAtOrigin(CDADC* dest, const CDADC* source, const CDADC* transparency,
                                    ProgressValue* progress, int lo, int hi);

// ---- Soft-edged masks (see SoftMask.h for the edge)
//
// Each paints the whole canvas (within its clip). The colours are ramped
// per channel, so grey ends give grey masks. Softness is in percent of the
// canvas side (splits) or of the shape's size; 0 or less gives a hard edge.
// A null canvas or shape draws nothing. A raised bAbort ends the painting
// before its next row (the caller sees the stop in bAbort).

// Rows above percent * height / 100 in top, the rest in bottom.
void DrawSoftTopBottom(CDADC* canvas, int percent, COLORREF top, COLORREF bottom, double softness);
// Columns left of percent * width / 100 in left, the rest in right.
void DrawSoftLeftRight(CDADC* canvas, int percent, COLORREF left, COLORREF right, double softness);
// A centred rectangle of the shape's size in inner on outer.
void DrawSoftRectangle(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness);
// The ellipse inscribed in that rectangle.
void DrawSoftEllipse(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness);
// The standard polygon of CreateStdPolygon(points, startAngle) stretched
// over that rectangle.
void DrawSoftPolygon(CDADC* canvas, const SIZE* shape, COLORREF inner, COLORREF outer, double softness,
                     int points, double startAngle);

// The regular polygon of n corners on the circle of radius 1/2 about the
// origin: corner i at angle i * 6.28318530718 / n + startAngle (y
// downwards on a canvas). Fewer than 3 corners are reported in a message
// box and give the triangle of start angle 0.
std::vector<CVec> CreateStdPolygon(int n, double startAngle);

// ---- One-bit masks

// A new memory context holding a new monochrome bitmap of the size (all
// black); *previous receives the bitmap it held before, which
// Delete1bppDC puts back. Null after a level-1 message when it cannot be
// made (nothing stays allocated).
CDC* Create1bppDC(CBitmap** previous, const SIZE* size);
// Puts the previous bitmap back and frees the monochrome bitmap (which must
// still be selected) and the context. A null context does nothing.
void Delete1bppDC(CDC* mask, CBitmap* previous);

// Paints the mask white over scale times the field's size, then black the
// scale x scale block of every field pixel whose value v has
// low <= v <= high. A missing mask (or one without pixels) or field is
// shown in a message box and nothing is drawn. A raised bAbort ends the
// painting after the current row of the field.
void SetMaskForRange(CDC* mask, unsigned low, unsigned high, const BYTE* field, const SIZE* size, int scale);

// Copies source into dest where the mask is black, keeping dest where it is
// white (three blits: source XOR, mask AND, source XOR; the dest's context
// is left with a white background and black text colour). Dest and source
// must be of one size; a missing or unusable argument or a size mismatch
// is reported at level 1 and gives false with dest unchanged. A raised
// bAbort ends the copy before its next row (or blit) and gives false
// without a message, dest partly copied: callers report a failure only
// when bAbort is down.
bool TransparentBlit(CDADC* dest, const CDADC* source, CDC* mask);
// The same with the source rectangle stretched onto the destination
// rectangle; the mask is read at the destination's size from its (0, 0).
// False (level-1 message) only for a missing argument.
bool StretchTransparentBlit(CDC* dest, const POINT* destOrigin, const SIZE* destSize, CDC* source,
                            const POINT* sourceOrigin, const SIZE* sourceSize, CDC* mask);

// Grey levels for n bands around a centre c (clamped into low..high):
// entries 0 .. n/2 - 1 rise from trunc(255 c / (n/2)), the rest from
// trunc(255 b), b = c (1 / (n - n/2) + 1), each run in equal steps toward
// 255 c and 255 (each entry truncated). With n = 4 and c = 0.5: 63, 126,
// 191, 254. Only the level member of each entry is written.
int LevelTableEntry(unsigned i, unsigned n, double centre, double low, double high);
template <class Entry>
void MakeLevelTable(Entry* table, unsigned n, double centre, double low, double high, int Entry::*level)
{
    for (unsigned i = 0; i < n; ++i)
        table[i].*level = LevelTableEntry(i, n, centre, low, high);
}

// ---- Borders

// A new field from the force-field pool (the caller gives it back), 255
// on every pixel not on the image's outer border whose in-range state
// (low <= v <= high) differs from that of any of its 8 neighbours, else 0.
// A null field is reported at level 1 and gives null. A raised bAbort ends
// the tracing after the current row; the field made so far is returned.
BYTE* TraceOutlineForRange(int low, int high, const BYTE* field, const SIZE* size);

// Paints dest black over the size, then white every pixel whose colour in
// source differs from the pixel above it (first pass, progress lo..mid) or
// to its left (second pass, mid..hi), mid = lo + (hi - lo) / 2. Only pixels
// inside both surfaces are compared. Each pass ends after its current row
// when bAbort is raised. A missing argument is reported at level 1.
void DrawRegionBorders(CDC* dest, const SIZE* size, CDC* source, unsigned lo, unsigned hi, ProgressValue* progress);
