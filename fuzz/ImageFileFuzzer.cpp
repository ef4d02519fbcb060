// One image format through the program's loader: the file named by its
// extension, read into a canvas as when the user opens it.
#include <cstdint>
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "imaging/DADC.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    PrepareFuzzing();
    const std::string path = WriteInput(data, size, VARIST_FUZZ_EXTENSION);
    CDADC canvas(path.c_str());
    if (canvas.IsValid()) {
        // Touch every pixel, so a row the reader left short shows.
        unsigned sum = 0;
        for (int y = 0; y < canvas.Height(); ++y)
            for (int x = 0; x < canvas.Width() * 3; ++x)
                sum += canvas.Row(y)[x];
        if (sum == 0xFFFFFFFF)
            std::puts("");
    }
    std::remove(path.c_str());
    return 0;
}
