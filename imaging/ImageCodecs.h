// The readers and writers of the five formats, on memory and on open
// streams. Every reader treats its input as hostile: sizes in 64-bit
// arithmetic under the pixel cap, every run bounded by the pixels and the
// input left, palettes bounded, a short file reported as truncated.
//
// A reader's Info call checks the header; its Load call decodes the whole
// picture into a 24-bit image the caller allocated for the size Info gave.
// Both return a code of VicImage.h; CodecProblem() tells, for the log, why
// the last call on this thread failed.
#pragma once

#include <cstdio>
#include <vector>

#include "imaging/Progress.h"
#include "imaging/VicImage.h"

struct VicInfo {
    int width = 0;
    int height = 0;
    int bitCount = 0;  // bits per pixel of the file
};

// Why the last reader or writer on this thread failed ("" when it did not).
const char* CodecProblem();
// Records the reason and returns the code, for `return CodecFail(...)`.
int CodecFail(int code, const char* why);

// The whole file; kVicErrOpen, kVicErrTooLarge (over 1 GiB) or kVicErrNoMemory.
int ReadFileBytes(const char* path, std::vector<BYTE>* bytes);
int ReadStreamBytes(FILE* file, std::vector<BYTE>* bytes);

int BmpInfo(const BYTE* data, size_t size, VicInfo* info);
int BmpLoad(const BYTE* data, size_t size, VicImage* image);
int TgaInfo(const BYTE* data, size_t size, VicInfo* info);
int TgaLoad(const BYTE* data, size_t size, VicImage* image);
int PcxInfo(const BYTE* data, size_t size, VicInfo* info);
int PcxLoad(const BYTE* data, size_t size, VicImage* image);
int PngInfo(const BYTE* data, size_t size, VicInfo* info);
int PngLoad(const BYTE* data, size_t size, VicImage* image);
int JpegInfo(const BYTE* data, size_t size, VicInfo* info);
int JpegLoad(const BYTE* data, size_t size, VicImage* image);

// A picture of at most 256 colours: one palette index per pixel.
struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<BYTE> pixels;  // rows from the top, width bytes each
    RGBQUAD palette[256] = {};
    int colours = 0;           // entries of the palette in use
};

// Writers: the picture's rows to the open stream; a code (write failures
// mapped from errno).
int BmpSave(FILE* file, const DibSurface& image);
// Run-length packets (type 10) when rle, else uncompressed (type 2); top row first.
int TgaSave(FILE* file, const DibSurface& image, bool rle);
int PcxSave(FILE* file, const IndexedImage& image);
int PngSave(FILE* file, const DibSurface& image);
int JpegSave(FILE* file, const DibSurface& image, int quality);

// 256-colour reduction: the exact palette when the picture has at most 256
// colours, else a median cut of its colours. kVicErrNoMemory when it cannot.
int ReduceTo256Colours(const DibSurface& source, IndexedImage* out);

// Resampling ("mode 1"): a separable tent filter, widened to the scale when
// reducing so every source pixel counts; integer weights, so the result is
// the same on every thread and run.
int ResampleImage(const DibSurface& source, const DibSurface& target);
// What a long pass does when the render's stop (bAbort) is raised: a
// render's own pass ends early; a pass for the user interface (thumbnails,
// zoom, saving) runs to its end, as the stop it would see is the worker's.
enum class StopRule { RunToEnd, EndOnStop };
// Whether the rule ends the pass now.
inline bool StopRaised(StopRule rule) { return rule == StopRule::EndOnStop && bAbort; }

// ResampleImage of the source enlarged `repeat` times by repeating each
// pixel in a repeat x repeat block, without making that copy: the same
// bytes. kVicErrStopped, the target partly made, when the rule lets a stop
// end it.
int ResampleRepeated(const DibSurface& source, int repeat, const DibSurface& target, StopRule rule);
// The source turned about its centre by the angle, counter-clockwise on the
// screen for positive degrees, centred in the target (which the caller
// sized and pre-filled); target pixels outside the turned picture keep
// their colour. Multiples of 90 degrees move pixels exactly.
int RotateImage(double degrees, const DibSurface& source, const DibSurface& target);
// Where a turned picture goes: a canvas of width x height (as RotateImage's
// caller would size it) with its top-left corner at (left, top) of a
// target; only its part on the target is made.
struct TurnedCanvas {
    int width = 0;
    int height = 0;
    int left = 0;
    int top = 0;
};
// RotateImage onto the turned canvas's part of the target, without the
// canvas. With fill given, the canvas's pixels that the picture misses take
// it, as on a canvas filled first; kVicErrStopped, the part partly made,
// when the rule lets a stop end it.
int RotateImageOnto(double degrees, const DibSurface& source, const TurnedCanvas& canvas, const DibSurface& target,
                    const COLORREF* fill, StopRule rule);

// For writers: the code of a failed write, from errno.
int CodecWriteFailure();
// Writes n bytes; false (the reason noted) when the stream refuses them.
bool CodecWrite(FILE* file, const void* data, size_t n);
