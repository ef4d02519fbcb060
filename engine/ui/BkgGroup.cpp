/*
 * Supplies the shared background group: rows whose radios write the image type straight into the
 * design, and a button that runs the designer. AttachBkgGroup then links the sample's painter and
 * the button's enabling to the same design, and ShowBkgImageType checks the matching radio.
 * JoinRows splices these rows into a larger table.
 */
#include "engine/ui/BkgGroup.h"

#include <QRadioButton>

#include "engine/ui/BkgDesDlg.h"

namespace {

constexpr int kSampleWidth = 96;
constexpr int kSampleHeight = 48;

}  // namespace

std::vector<CtlRow> BkgGroupRows(CTableDialog* dialog, CBkg* design, const BkgGroupIds& ids)
{
    return {
        ctl::Group("Background"),
            ctl::Radio(ids.colors, "&Colors", &design->m_eImageType, CBkg::kDesign),
            ctl::Radio(ids.image, "Image", &design->m_eImageType, CBkg::kImage),
            ctl::Button(ids.select, "&Select Colors...", [dialog, design] { CBkgDesDlg::EditDesign(design, dialog); }),
            ctl::Preview(ids.sample, kSampleWidth, kSampleHeight),
        ctl::End(),
    };
}

void AttachBkgGroup(CTableDialog* dialog, const CBkg* design, const BkgGroupIds& ids)
{
    if (auto* sample = dynamic_cast<CPaintArea*>(dialog->Item(ids.sample)))
        sample->SetPainter([design](QPainter& painter, const QRect& rect) { PaintBkgSample(painter, rect, *design); });
    // The rule is checked again on each enabling pass, so choosing "Image" greys the designer
    // button.
    dialog->EnableWhen({ids.select}, [design] { return design->m_eImageType != CBkg::kImage; });
}

void ShowBkgImageType(CTableDialog* dialog, const CBkg& design, const BkgGroupIds& ids)
{
    // Any type other than kImage, the grey type 2 included, checks the "&Colors" radio.
    const bool image = design.m_eImageType == CBkg::kImage;
    // If the id does not name a radio button, nothing is checked.
    if (auto* radio = qobject_cast<QRadioButton*>(dialog->Item(image ? ids.image : ids.colors)))
        radio->setChecked(true);
}

std::vector<CtlRow> JoinRows(std::initializer_list<std::vector<CtlRow>> parts)
{
    // The parts are appended in the order given; an empty list gives an empty table.
    std::vector<CtlRow> rows;
    for (const std::vector<CtlRow>& part : parts)
        rows.insert(rows.end(), part.begin(), part.end());
    return rows;
}
