// The DXF reader: the bytes become a shape file, which is read as the Paws and
// Sparkle effects read theirs, then measured, cloned, drawn and written back
// as group lines.
#include <cstdint>
#include <cstdio>

#include "fuzz/FuzzSupport.h"
#include "imaging/DADC.h"
#include "imaging/DxfEntity.h"
#include "imaging/DxfFile.h"
#include "platform/gdi/DC.h"

namespace {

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

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size)
{
    PrepareFuzzing();
    static FILE* sink = std::fopen("/dev/null", "w");
    static CDADC canvas(SIZE(64, 64));
    const std::string path = WriteInput(data, size, "dxf");
    {
        CDxfFile dxf(path.c_str(), nullptr, 1);
        Exercise(dxf, sink, canvas);
    }
    std::remove(path.c_str());
    gLogger.Reset();
    return 0;
}
