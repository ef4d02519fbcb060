/*
 * Builds the Glowing Edges dialog: an edge-size row, a pair of radio buttons that both write
 * m_Work.m_eEdgeFlatType, and a swatch for the glow colour.
 */
#include "effects/ui/GlowingEdgesDlg.h"

namespace {

const CEffectDlgRegistrar<CGlowingEdgesDlg> gDlgRegistrar;

constexpr int kEditChars = 8;

}  // namespace

CGlowingEdgesDlg::CGlowingEdgesDlg(CFilSpec* spec, QWidget* parent) : CEffectDlgOf(spec, parent)
{
    // Both radios share this pointer, and each stores its own constant, GLOW_EDGES or GLOW_FLAT,
    // there, so only one choice can hold.
    int* type = &m_Work.m_eEdgeFlatType;
    BuildControls({
        SettingRow(IDC_EDGE_SIZE_EDIT, IDC_EDGE_SIZE_SLIDER, &CGlowingEdges::m_EdgeSizePcent).Limit(kEditChars),
        ctl::Group("What to glow"),
            ctl::Radio(IDC_GLOW_EDGES, "Glow the edges", type, CGlowingEdges::GLOW_EDGES),
            ctl::Radio(IDC_GLOW_FLAT, "Glow the flat areas", type, CGlowingEdges::GLOW_FLAT),
        ctl::End(),
        ctl::ColorSwatch(IDC_GLOW_COLOR, "Glow Color", &m_Work.m_colEdges),
    });
}
