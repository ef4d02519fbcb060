// The Banya settings dialog: grid columns, squares or circles, and the five
// colours of the tiles and shapes.
#pragma once

#include "effects/Banya.h"
#include "engine/ui/EffectDlg.h"

class CBanDlg : public CEffectDlgOf<CBanya> {
    Q_OBJECT
public:
    static constexpr int IDC_GRIDS_EDIT = 1001;
    static constexpr int IDC_GRIDS_SLIDER = 1002;
    static constexpr int IDC_SQUARE = 1003;
    static constexpr int IDC_CIRCLE = 1004;
    static constexpr int IDC_SHAPE_COLOR = 1005;
    static constexpr int IDC_BKG1_COLOR = 1007;
    static constexpr int IDC_BKG2_COLOR = 1009;
    static constexpr int IDC_ODD_COLOR = 1011;
    static constexpr int IDC_EVEN_COLOR = 1013;

    explicit CBanDlg(CFilSpec* spec, QWidget* parent = nullptr);

public slots:
    // The radios' choice: 1 for "Square", 2 for "Circle" (a random third
    // shape, shown as a circle, becomes one).
    void accept() override;

protected:
    void OnInitDialog() override;
};
