// The Glowing Edges settings dialog: the glow's width, whether the edges or
// the flat areas glow, and the glow colour.
#pragma once

#include "effects/GlowingEdges.h"
#include "engine/ui/EffectDlg.h"

class CGlowingEdgesDlg : public CEffectDlgOf<CGlowingEdges> {
    Q_OBJECT
public:
    static constexpr int IDC_EDGE_SIZE_SLIDER = 1777;
    static constexpr int IDC_EDGE_SIZE_EDIT = 1776;
    static constexpr int IDC_GLOW_EDGES = 1778;
    static constexpr int IDC_GLOW_FLAT = 1779;
    static constexpr int IDC_GLOW_COLOR = 1020;

    explicit CGlowingEdgesDlg(CFilSpec* spec, QWidget* parent = nullptr);
};
