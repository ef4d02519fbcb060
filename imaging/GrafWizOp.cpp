/*
 * Implements the wizard steps' Apply methods and the set that holds the three steps. Each Apply
 * returns a new canvas that the caller owns and never changes its input. CopyOf is the shared
 * fallback that returns the input unchanged as a fresh canvas. The set stores clones and hands out
 * clones, so a dialog can edit its copy without touching the stored step until SetWizOp puts a
 * clone back.
 */
#include "imaging/GrafWizOp.h"

#include "imaging/DADC.h"
#include "imaging/ImageCodecs.h"
#include "imaging/Logger.h"

namespace {

// A copy of the canvas; null when it cannot be made.
CDADC* CopyOf(const CDADC* in)
{
    if (!in || !in->IsValid())
        return nullptr;
    // The copy is checked again, and one that comes out invalid is deleted, so callers get either
    // a usable canvas or null.
    auto* copy = new CDADC(*in);
    if (!copy->IsValid()) {
        delete copy;
        return nullptr;
    }
    return copy;
}

}  // namespace

CDADC* CGrafWizOpBriCon::Apply(const CDADC* in) const
{
    CDADC* out = CopyOf(in);
    if (out) {
        // Both adjustments work on the copy. Brightness goes first, then contrast.
        out->ApplyBrightness(m_dBrightness);
        out->ApplyContrast(m_dContrast);
    }
    return out;
}

CDADC* CGrafWizOpRot::Apply(const CDADC* in) const { return RotateDADC(in, -m_dAngle, m_FillColor); }

bool CGrafWizOpRot::PaintCentredOn(const DibSurface& source, CDADC* target) const
{
    // Uses the same negated angle as Apply, so the painted picture matches Apply's canvas.
    const double degrees = -m_dAngle;
    SIZE size;
    if (!source.IsValid() || !target || !target->IsValid() ||
        !TurnedCanvasSize(SIZE(source.width, source.height), degrees, &size))
        return false;
    // Integer halves centre the turned canvas. With a target 800 wide and a turned size 1000 wide,
    // the offset is (800 - 1000) / 2 = -100, so the canvas starts left of the target and its edges
    // are cut.
    const TurnedCanvas canvas{size.cx, size.cy, (target->Width() - size.cx) / 2, (target->Height() - size.cy) / 2};
    const DibSurface onto{target->pBits, target->Width(), target->Height(), target->GetStride()};
    // A fill colour is passed only when TurnLeavesCorners holds for this angle; otherwise
    // RotateImageOnto gets null.
    const COLORREF* fill = TurnLeavesCorners(degrees) ? &m_FillColor : nullptr;
    return RotateImageOnto(degrees, source, canvas, onto, fill, StopRule::EndOnStop) == kVicOk;
}

CDADC* CGrafWizOpCrop::Apply(const CDADC* in) const
{
    if (!m_bEnabled || !in)
        return CopyOf(in);
    const RECT& r = m_Rect;
    const int w = in->Width(), h = in->Height();
    // Right and bottom must lie strictly inside the image. With w = 640, right = 640 is rejected
    // and 639 is the largest accepted.
    if (r.left < 0 || r.top < 0 || r.right >= w || r.bottom >= h) {
        gLogger.Log(0,
                    "CGrafWizOpCrop, cropping rectangle out of range\nImage= %d by %d, cropping to left=%d right=%d "
                    "-- top=%d bottom=%d ",
                    w, h, r.left, r.right, r.top, r.bottom);
        return CopyOf(in);
    }
    // An empty or inverted rectangle would make a canvas of no pixels.
    if (r.right <= r.left || r.bottom <= r.top) {
        gLogger.Log(0,
                    "CGrafWizOpCrop, empty cropping rectangle\nImage= %d by %d, cropping to left=%d right=%d "
                    "-- top=%d bottom=%d ",
                    w, h, r.left, r.right, r.top, r.bottom);
        return CopyOf(in);
    }
    // A failed crop gives null, not a copy of the whole image as the range checks above do.
    auto* out = new CDADC(*in, r);
    if (!out->IsValid()) {
        delete out;
        return nullptr;
    }
    return out;
}

CGrafWizOpSet::CGrafWizOpSet()
{
    m_Ops[0] = std::make_unique<CGrafWizOpBriCon>();
    m_Ops[1] = std::make_unique<CGrafWizOpRot>();
    m_Ops[2] = std::make_unique<CGrafWizOpCrop>();
}

CGrafWizOp* CGrafWizOpSet::GetWizOpCopy(unsigned i) const
{
    if (i >= kCount) {
        gLogger.Log(0, "GetWizOpCopy %d out of range", static_cast<int>(i));
        // An index out of range falls back to step 0 instead of failing.
        i = 0;
    }
    return m_Ops[i] ? m_Ops[i]->Clone() : nullptr;
}

void CGrafWizOpSet::SetWizOp(const CGrafWizOp* op, unsigned i)
{
    if (i >= kCount) {
        gLogger.Log(0, "SetWizOp %d out of range", static_cast<int>(i));
        return;
    }
    // The set keeps its own clone, so the caller still owns op. A null op empties the slot, after
    // which GetWizOpCopy returns null for it.
    m_Ops[i].reset(op ? op->Clone() : nullptr);
}

void CGrafWizOpSet::DeleteOps()
{
    for (auto& op : m_Ops)
        op.reset();
}
