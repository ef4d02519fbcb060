/*
 * Builds the button-and-sample row a dialog uses to offer a background design. The button runs the
 * designer on the caller's CBkg and repaints the sample only when OK is pressed.
 * AttachBkgDesignSample, called once the controls exist, points the sample's painter at the same
 * design.
 */
#include "engine/ui/BkgDesignButton.h"

#include "engine/ui/BkgDesDlg.h"

namespace {

constexpr int kSampleWidth = 120;
constexpr int kSampleHeight = 60;

}  // namespace

std::vector<CtlRow> BkgDesignRow(CTableDialog* dialog, CBkg* design, int buttonId, int sampleId)
{
    return {
        ctl::Row(),
            ctl::Button(buttonId, "&Select Colors...",
                        [dialog, design, sampleId] {
                            // The lambda keeps the raw dialog and design pointers, so the design
                            // must live as long as the dialog's controls do.
                            if (CBkgDesDlg::EditDesign(design, dialog))
                                InvalidateDlgItem(dialog, sampleId);
                        }),
            ctl::Preview(sampleId, kSampleWidth, kSampleHeight),
        ctl::End(),
    };
}

void AttachBkgDesignSample(CTableDialog* dialog, const CBkg* design, int sampleId)
{
    if (auto* sample = dynamic_cast<CPaintArea*>(dialog->Item(sampleId)))
        sample->SetPainter([design](QPainter& painter, const QRect& rect) { PaintBkgSample(painter, rect, *design); });
}
