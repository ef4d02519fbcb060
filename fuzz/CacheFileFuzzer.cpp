// The image cache's reader: a file read back into a canvas of the size its
// header claims (kept small), as a sequence entry is restored.
#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "imaging/DADC.h"

namespace {

int SizeField(const std::uint8_t* data, size_t size, size_t at)
{
    if (size < at + 4)
        return 4;
    const int v = data[at] | (data[at + 1] << 8);
    return std::clamp(v, 1, 64);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    PrepareFuzzing();
    const std::string path = WriteInput(data, size, "TMP");
    CDADC canvas(SIZE(SizeField(data, size, 18), SizeField(data, size, 22)));
    canvas.ReadCacheFile(path.c_str());
    std::remove(path.c_str());
    return 0;
}
