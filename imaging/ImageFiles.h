// Reading and writing image files: the format from the file name, the load
// procedures of the five formats with their messages, the JPEG quality,
// and writing a canvas in any of the formats.
#pragma once

#include <memory>

#include "imaging/PackedDib.h"
#include "imaging/VicImage.h"

class CDADC;

// Image type codes.
constexpr int kImageTypePcx = 5;
constexpr int kImageTypeTga = 7;
constexpr int kImageTypeBmp = 9;
constexpr int kImageTypeJpeg = 11;
constexpr int kImageTypePng = 15;

// The type code for a file name: 15 png, 11 jpg, 7 tga, 5 pcx, 9 bmp (any
// case); -1 for another three-letter extension; 0 after a message box for
// a name without an extension or with one not three letters long.
int GetImageTypeFromExtension(const char* path);

// Stores the quality (1..100; 90 until set) JPEG files are written with.
int SetJpegQuality(int quality);
int GetJpegQuality();

// The file can be opened, its first 50 bytes read, and it begins 0xFF 0xD8.
bool IsJpegFile(const char* path);

// A 24-bit library image of the file; false after a message box (JPEG:
// a log entry) when it cannot be read.
bool LoadBmpImage(const char* path, VicImage* image);
bool LoadTgaImage(const char* path, VicImage* image);
bool LoadPcxImage(const char* path, VicImage* image);
bool LoadPngImage(const char* path, VicImage* image);
bool LoadJpgImage(const char* path, VicImage* image);

// The picture of an image file as a packed bitmap; type -1 takes it from
// the extension. Null after one box that says why when it cannot be read.
std::unique_ptr<PackedDib> VicLoadImageFile(const char* path, int type);
// The same after checking that the name has a ".".
std::unique_ptr<PackedDib> LoadImageFile(const char* path, int type = -1);

// Writes the canvas in the format of the type (-1: from the extension),
// through a temporary file, so a failed write leaves a good file in place;
// false after a level-0 report.
bool VicWriteImageFile(const char* path, const CDADC* canvas, int type);
// The one report of a failed save: the code of VicImage.h and the reason
// the last writer on this thread gave (CodecProblem).
void ReportImageSaveFailure(const char* path, int code);
