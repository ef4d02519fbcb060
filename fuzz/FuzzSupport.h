// What every fuzz target shares: quiet message boxes, a small pixel cap,
// and the input written to a file of its own.
#pragma once

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "imaging/Logger.h"
#include "imaging/VicImage.h"

class QuietSink : public CMessageSink {
public:
    int ShowMessage(const char*, const char*, MsgButtons, unsigned) override { return IDOK; }
};

// Once per process: boxes go nowhere, and a forged header may ask for at
// most 4 megapixels, so no run spends its time zeroing gigabytes.
inline void PrepareFuzzing()
{
    static QuietSink sink;
    static bool done = false;
    if (done)
        return;
    done = true;
    InstallMessageSink(&sink);
    SetImagePixelCapForTesting(4000000);
}

// The path of this process's input file with the extension.
inline std::string WriteInput(const std::uint8_t* data, size_t size, const char* extension)
{
    const char* folder = access("/dev/shm", W_OK) == 0 ? "/dev/shm" : "/tmp";
    const std::string path =
        std::string(folder) + "/varist-fuzz-" + std::to_string(getpid()) + "." + extension;
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(data, 1, size, f);
        std::fclose(f);
    }
    return path;
}
