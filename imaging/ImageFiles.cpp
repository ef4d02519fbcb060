#include "imaging/ImageFiles.h"

#include <cstdio>

#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Utils.h"

std::unique_ptr<PackedDib> LoadImageFile(const char* path)
{
    if (!path || !HasExtension(path, "BMP"))
        return nullptr;
    FILE* file = std::fopen(path, "rb");
    if (!file)
        return nullptr;
    std::unique_ptr<PackedDib> dib = ReadBmpFileToPackedDib(file);
    std::fclose(file);
    return dib;
}

bool VicWriteImageFile(const char* path, const CDADC& canvas)
{
    if (path && HasExtension(path, "TGA"))
        return canvas.SaveAsUncompressedTGA(path);
    gLogger.Log(0, "Cannot write this image format:\n<%s>", path ? path : "");
    return false;
}
