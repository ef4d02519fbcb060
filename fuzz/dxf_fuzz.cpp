// libFuzzer target for the DXF reader: the bytes become a DXF file, which is
// read, measured, cloned, drawn and written back as group lines.
#include <unistd.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "imaging/DADC.h"
#include "imaging/DxfEntity.h"
#include "imaging/DxfFile.h"
#include "imaging/Logger.h"
#include "platform/gdi/DC.h"

namespace {

// Message boxes are answered at once and shown nowhere.
class SilentSink : public CMessageSink {
public:
    int ShowMessage(const char*, const char*, MsgButtons, unsigned) override { return IDOK; }
};

// The reader takes a path: one scratch file per process, rewritten per input.
const std::string& ScratchPath()
{
    static const std::string path = [] {
        const char* dir = std::getenv("TMPDIR");
        return std::string(dir && *dir ? dir : "/tmp") + "/varist-dxf-fuzz-" + std::to_string(getpid()) + ".dxf";
    }();
    return path;
}

void Exercise(const CDxfFile& dxf, FILE* sink, CDADC& canvas)
{
    CMatrix toCanvas;
    toCanvas.SetScaleRotateTranslate(CVec(4, -4, 1), 0.1, CVec(32, 32, 0));
    CVec lo, hi;
    dxf.GetExtents(&lo, &hi, CVec(0.1, 0.1, 0.0));
    for (unsigned i = 0; i < dxf.GetEntityCount(); ++i) {
        const CDxfEntity* e = dxf.GetEntityPtr(i);
        e->GetExtents(&lo, &hi);
        e->WriteGroups(sink, &dxf);
        e->DrawIntoDC(canvas.m_pDC, toCanvas);
        if (auto clone = e->Clone())
            clone->Rotate(0.5);
        if (const auto* pline = dynamic_cast<const CDxfPline*>(e))
            for (unsigned v = 0; v < pline->GetNumVertices(); ++v)
                (void)pline->GetVertexAt(v);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static SilentSink silent;
    static FILE* sink = [] {
        InstallMessageSink(&silent);
        return std::fopen("/dev/null", "w");
    }();
    FILE* f = std::fopen(ScratchPath().c_str(), "wb");
    if (!f)
        return 0;
    std::fwrite(data, 1, size, f);
    std::fclose(f);
    static CDADC canvas(SIZE(64, 64));
    {
        CDxfFile dxf(ScratchPath().c_str(), nullptr, 1);
        Exercise(dxf, sink, canvas);
    }
    gLogger.Reset();
    return 0;
}
