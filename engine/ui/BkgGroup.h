// The background group that several effect dialogs share: in a box
// "Background", the radios "&Colors" (image type 0, the design) and "Image"
// (type 1, the input image instead), the button "&Select Colors..." that
// opens the background designer on the design and is enabled only while
// the design is chosen, and a sample of the design.
//
//   BuildControls(JoinRows({...}, BkgGroupRows(this, &m_Work.m_Bkg, kIds), {...}));
//   AttachBkgGroup(this, &m_Work.m_Bkg, kIds);        // after BuildControls
//   ShowBkgImageType(this, m_Work.m_Bkg, kIds);       // in OnInitDialog
#pragma once

#include <initializer_list>
#include <vector>

#include "imaging/Bkg.h"
#include "imaging/ui/DialogBuilder.h"

struct BkgGroupIds {
    int colors;  // radio "&Colors"
    int image;   // radio "Image"
    int select;  // button "&Select Colors..."
    int sample;  // the design's sample
};

// The group's rows; a click on a radio sets the image type at once.
std::vector<CtlRow> BkgGroupRows(CTableDialog* dialog, CBkg* design, const BkgGroupIds& ids);
// Paints the sample and enables the designer button while the design is
// chosen; once the controls are built.
void AttachBkgGroup(CTableDialog* dialog, const CBkg* design, const BkgGroupIds& ids);
// Checks the radio of the image type; the grey image (type 2), which has
// no radio of its own, shows "&Colors". Once the controls are loaded.
void ShowBkgImageType(CTableDialog* dialog, const CBkg& design, const BkgGroupIds& ids);

// The row lists one after another, for a table with a group in the middle.
std::vector<CtlRow> JoinRows(std::initializer_list<std::vector<CtlRow>> parts);
