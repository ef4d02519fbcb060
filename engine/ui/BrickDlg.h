// The brick wall dialog: edits a working copy of a brick wall (brick and
// mortar colours, the two regularities and the brick size). Effect dialogs
// whose background may be a wall open it from their wall button.
#pragma once

#include "engine/helpers/BrickWall.h"
#include "imaging/ui/DialogBuilder.h"

class CBrickDlg : public CTableDialog {
    Q_OBJECT
public:
    static constexpr int IDD = 233;
    static constexpr int IDC_BRICK_COLOR = 1301;
    static constexpr int IDC_BRICK_SWATCH = 1302;
    static constexpr int IDC_MORTAR_COLOR = 1303;
    static constexpr int IDC_MORTAR_SWATCH = 1304;
    static constexpr int IDC_GEOM_EDIT = 1305;
    static constexpr int IDC_GEOM_SLIDER = 1306;
    static constexpr int IDC_COLOR_REG_EDIT = 1307;
    static constexpr int IDC_COLOR_REG_SLIDER = 1308;
    static constexpr int IDC_SIZE_EDIT = 1309;
    static constexpr int IDC_SIZE_SLIDER = 1310;

    explicit CBrickDlg(QWidget* parent = nullptr);

    // The owning dialog's protocol: the dialog on a copy of *wall, the copy
    // written back only on OK. True on OK (the owner then repaints).
    static bool EditWall(CBrickWall* wall, QWidget* parent = nullptr);

    CBrickWall m_Wall;  // the working copy
};
