// Reading and writing image files by their extension.
#pragma once

#include <memory>

#include "imaging/PackedDib.h"

class CDADC;

// The picture of an image file as a packed bitmap; null when it cannot be read.
std::unique_ptr<PackedDib> LoadImageFile(const char* path);
// Writes the canvas in the format its extension names; false on failure.
bool VicWriteImageFile(const char* path, const CDADC& canvas);
