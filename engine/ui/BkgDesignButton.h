// A background design offered without the picture's choice: the button
// "&Select Colors..." that opens the background designer on the design and
// a sample of it beside the button.
//
//   BuildControls({ctl::Group("Background"), BkgDesignRow(this, &m_Work.m_Bkg, kButton, kSample), ctl::End()});
//   AttachBkgDesignSample(this, &m_Work.m_Bkg, kSample);   // after BuildControls
#pragma once

#include <vector>

#include "imaging/Bkg.h"
#include "imaging/ui/DialogBuilder.h"

// The button and the sample in one row (four rows of the table).
std::vector<CtlRow> BkgDesignRow(CTableDialog* dialog, CBkg* design, int buttonId, int sampleId);
// Paints the design into the sample; once the controls are built.
void AttachBkgDesignSample(CTableDialog* dialog, const CBkg* design, int sampleId);
