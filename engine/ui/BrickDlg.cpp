/*
 * Builds the brick wall dialog, whose two colour buttons and three edit-and-slider pairs bind
 * directly to members of m_Wall. EditWall copies the caller's wall into that working copy, runs
 * the dialog modally and writes the copy back only on OK.
 */
#include "engine/ui/BrickDlg.h"

namespace {

constexpr int kGeomEditChars = 10;
constexpr int kEditChars = 12;

}  // namespace

CBrickDlg::CBrickDlg(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Brick Wall Settings");
    BuildControls({
        ctl::Row(),
            ctl::ColorButton(IDC_BRICK_COLOR, IDC_BRICK_SWATCH, "&Brick", &m_Wall.m_BaseBrickColor),
            ctl::ColorButton(IDC_MORTAR_COLOR, IDC_MORTAR_SWATCH, "&Mortar", &m_Wall.m_BaseMortarColor),
        ctl::End(),
        ctl::RealPair(IDC_GEOM_EDIT, IDC_GEOM_SLIDER, "Geometric Regularity", &m_Wall.m_GeomRegularity, 0.0, 1.0)
            .Limit(kGeomEditChars),
        ctl::RealPair(IDC_COLOR_REG_EDIT, IDC_COLOR_REG_SLIDER, "Color Regularity", &m_Wall.m_ColorRegularity, 0.0,
                      1.0).Limit(kEditChars),
        ctl::RealPair(IDC_SIZE_EDIT, IDC_SIZE_SLIDER, "Brick Size (% of image diagonal)", &m_Wall.m_BrickWidthPcent,
                      CBrickWall::kMinBrickWidthPcent, CBrickWall::kMaxBrickWidthPcent).Limit(kEditChars),
        ctl::Text(0, "Hit F1 for help"),
    });
    AddButtonBox(false);
}

bool CBrickDlg::EditWall(CBrickWall* wall, QWidget* parent)
{
    // A null wall returns false without opening the dialog.
    if (!wall)
        return false;
    CBrickDlg dialog(parent);
    dialog.m_Wall = *wall;
    // On Cancel the caller's wall is left untouched.
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *wall = dialog.m_Wall;
    return true;
}
