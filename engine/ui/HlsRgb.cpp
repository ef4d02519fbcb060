/*
 * Edits an HSV selection block. Upright pairs set hue, saturation and value, a slider sets
 * smoothing, a check box sets inversion, and a swatch and a thumbnail preview the result.
 * EditAreaSelection copies the block in, builds an original and a filtered thumbnail from the
 * source image, runs the dialog and copies the block back only on OK. Each change rebuilds the
 * filtered thumbnail from the original one and a block taken from the pairs' current values, using
 * the filter installed with SetThumbnailFilter or a plain copy when none is installed. The pairs
 * hold their own values until accept writes them, with the slider's level, into m_Hsv.
 */
#include "engine/ui/HlsRgb.h"

#include <algorithm>

#include <QCheckBox>
#include <QPainter>
#include <QSlider>

#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/ui/CanvasImage.h"

namespace {

// One filter is shared by every instance; while it is null, the filtered thumbnail is just a copy
// of the original.
CHlsRgb::ThumbnailFilter gThumbnailFilter = nullptr;

// The thumbnail panel's size in pixels; the thumbnails themselves take their size from the image.
constexpr int kThumbnailPanelWidth = 128;
constexpr int kThumbnailPanelHeight = 112;
constexpr int kEditChars = 8;
// Smoothing slider position = kSmoothTop - level: level 8 at the top, the
// edge map (-1) at the foot.
constexpr int kSmoothTop = 7;
// The smoothing slider's range. With kSmoothTop at 7, slider value -1 means level 8 and value 8
// means level -1, the edge map.
constexpr int kMinSmooth = -1;
constexpr int kMaxSmooth = 8;

// Stretches the whole image over the whole target. It returns false if the target canvas is
// invalid or the blit fails.
bool StretchInto(CDADC& target, const CDADC& image)
{
    return target.IsValid() && target.m_pDC->StretchBlt(0, 0, target.Width(), target.Height(), image.m_pDC, 0, 0,
                                                        image.Width(), image.Height(), SRCCOPY);
}

}  // namespace

void CHlsRgb::SetThumbnailFilter(ThumbnailFilter filter)
{
    // Replaces the shared filter for every dialog, including any already open.
    gThumbnailFilter = filter;
}

CHlsRgb::CHlsRgb(QWidget* parent) : CTableDialog(parent)
{
    setWindowTitle("Advanced area selection");
    BuildControls({
        ctl::Row(),
            ctl::Column(),
                ctl::Preview(IDC_THUMBNAIL, kThumbnailPanelWidth, kThumbnailPanelHeight),
                ctl::ColorSwatch(IDC_SWATCH, nullptr, nullptr),
                ctl::Check(IDC_INVERT, "&Invert", &m_iInvert),
                ctl::Button(IDC_DEFAULT, "&Default"),
            ctl::End(),
            ctl::RealPair(IDC_HUE_EDIT, IDC_HUE_SLIDER, "Hue", 0.0, 359.9).Format("%5.1f").Upright().Inverted()
                .Limit(kEditChars),
            ctl::RealPair(IDC_SAT_EDIT, IDC_SAT_SLIDER, "Sat", 0.0, 1.0).Format("%5.1f").Upright().Inverted()
                .Limit(kEditChars),
            ctl::RealPair(IDC_VAL_EDIT, IDC_VAL_SLIDER, "Val", 0.0, 1.0).Format("%5.1f").Upright().Inverted()
                .Limit(kEditChars),
            ctl::Column(),
                ctl::Text(0, "-- Smooth"),
                ctl::Slider(IDC_SMOOTH_SLIDER, kMinSmooth, kMaxSmooth).Upright(),
                ctl::Text(0, "-- Normal"),
                ctl::Text(0, "-- Edge"),
            ctl::End(),
        ctl::End(),
        ctl::Text(0, "F1 for help with advanced selection"),
    });
    AddButtonBox(false);
    // Paints the filtered thumbnail; PaintThumbnail leaves the panel blank while none exists.
    static_cast<CPaintArea*>(Item(IDC_THUMBNAIL))->SetPainter([this](QPainter& p, const QRect& r) {
        PaintThumbnail(p, r);
    });
}

CHlsRgb::~CHlsRgb() = default;

bool CHlsRgb::CreateThumbnails(const CDADC* image, int divisor)
{
    // With no valid image, no thumbnails are built and the dialog runs with an empty panel.
    if (!image || !image->IsValid()) {
        MsgBox("Bad pOrgDC handle");
        return false;
    }
    // A divisor of 0 would divide by zero: it is as bad as a negative one.
    if (divisor < 1 || divisor > 64) {
        MsgBox("Bad divisor : %d", divisor);
        return false;
    }
    // Each side is divided and then raised to at least 2. For example, 640 by 480 with divisor 4
    // gives 160 by 120, while a 3-pixel-wide image with divisor 2 still gets width 2.
    const SIZE size(std::max(2, image->Width() / divisor), std::max(2, image->Height() / divisor));
    // Any earlier thumbnails are replaced by new ones.
    m_pOrgThumb = std::make_unique<CDADC>(size);
    m_pFilThumb = std::make_unique<CDADC>(size);
    // A failed stretch is logged, but the thumbnails are kept and true is still returned.
    if (!StretchInto(*m_pOrgThumb, *image)) {
        gLogger.Log(0, "Could not OrgDC stretch blit for thumbnail\nNewSize = %d %d\nOrgSize = %d %d", size.cx,
                    size.cy, image->Width(), image->Height());
        LastErrorBox("OrgDCStretch Blit", "Could not stretch blit");
    }
    if (!StretchInto(*m_pFilThumb, *image))
        gLogger.Log(0, "Could not FilDC stretch blit for thumbnail\nNewSize = %d %d\nOrgSize = %d %d", size.cx,
                    size.cy, image->Width(), image->Height());
    return true;
}

// A null block returns false. Without an original image, the dialog runs without thumbnails.
bool CHlsRgb::EditAreaSelection(CHsvColor* block, const CDADC* original, QWidget* parent)
{
    if (!block)
        return false;
    CHlsRgb dialog(parent);
    // The step comes from the image itself. If it falls outside 1 to 64, CreateThumbnails reports
    // it and the dialog opens without thumbnails.
    if (original)
        dialog.CreateThumbnails(original, original->GetThumbnailStep());
    dialog.m_Hsv = *block;
    if (dialog.exec() != QDialog::Accepted)
        return false;
    *block = dialog.m_Hsv;
    return true;
}

CHsvColor CHlsRgb::ThumbnailBlock()
{
    // Built from the pairs' live values rather than m_Hsv, so the thumbnail follows the controls
    // before OK.
    CHsvColor block(RealPairOf(IDC_HUE_EDIT)->GetVal(), RealPairOf(IDC_SAT_EDIT)->GetVal(),
                    RealPairOf(IDC_VAL_EDIT)->GetVal());
    block.m_bInvert = m_Hsv.m_bInvert;
    const int smooth = m_Hsv.GetSmooth();
    // The thumbnail gets half the smoothing level, rounded down (8 gives 4, 3 gives 1), since it
    // is smaller than the image. The edge map, -1, passes through unchanged.
    block.SetSmooth(smooth == -1 ? -1 : smooth / 2);
    return block;
}

COLORREF CHlsRgb::SelectionColor()
{
    CHsvColor colour(RealPairOf(IDC_HUE_EDIT)->GetVal(), RealPairOf(IDC_SAT_EDIT)->GetVal(),
                     RealPairOf(IDC_VAL_EDIT)->GetVal());
    return colour.GetColorRef();
}

void CHlsRgb::accept()
{
    // The pairs' values reach m_Hsv only here, so Cancel leaves the block unchanged.
    m_bOkPressed = true;
    m_Hsv.SetHsv(RealPairOf(IDC_HUE_EDIT)->GetVal(), RealPairOf(IDC_SAT_EDIT)->GetVal(),
                 RealPairOf(IDC_VAL_EDIT)->GetVal());
    m_Hsv.SetSmooth(SmoothFromSlider());
    CTableDialog::accept();
}

void CHlsRgb::OnInitDialog()
{
    LoadBlock();
}

void CHlsRgb::OnControl(int id, CtlEvent event)
{
    switch (id) {
    case IDC_HUE_EDIT:
    case IDC_SAT_EDIT:
    case IDC_VAL_EDIT:
        // A finished scroll or edit rebuilds the thumbnail. Typing in progress only repaints the
        // swatch.
        if (event == CtlEvent::Scrolled || event == CtlEvent::EditDone)
            RefreshThumbnail();
        else
            PaintColorRect(this, IDC_SWATCH, SelectionColor());  // typing: no new thumbnail yet
        break;
    case IDC_SMOOTH_SLIDER:
        // Unlike the pairs, the smoothing slider writes m_Hsv at once, so LoadBlock reads the
        // current level.
        m_Hsv.SetSmooth(SmoothFromSlider());
        RefreshThumbnail();
        break;
    case IDC_INVERT:
        // The check box writes m_iInvert through the table, and the change is copied into the
        // block here.
        m_Hsv.m_bInvert = m_iInvert ? 1 : 0;
        RefreshThumbnail();
        break;
    case IDC_DEFAULT:
        OnDefault();
        break;
    default:
        break;
    }
    // The base handler runs after each case, including IDC_DEFAULT after the controls have been
    // reloaded.
    CTableDialog::OnControl(id, event);
}

// Back to the starting settings: the block is reset and the pairs show
// hue 0, saturation 0.5, value 1, which OK then keeps.
void CHlsRgb::OnDefault()
{
    // LoadBlock already refreshes once; the saturation set afterwards needs the second refresh.
    m_Hsv.Reset();
    LoadBlock();
    RealPairOf(IDC_SAT_EDIT)->SetVal(0.5);
    RefreshThumbnail();
}

// The working block into the controls, then a new thumbnail.
void CHlsRgb::LoadBlock()
{
    // m_iInvert must be set before LoadControls so the check box shows it.
    m_iInvert = m_Hsv.m_bInvert ? 1 : 0;
    RealPairOf(IDC_HUE_EDIT)->SetVal(m_Hsv.GetHue());
    RealPairOf(IDC_SAT_EDIT)->SetVal(m_Hsv.GetSat());
    RealPairOf(IDC_VAL_EDIT)->SetVal(m_Hsv.GetVal());
    // The level becomes a slider position: level 8 sits at position -1 and the edge map, -1, at
    // position 8.
    SetSliderQuietly(static_cast<QSlider*>(Item(IDC_SMOOTH_SLIDER)), kSmoothTop - m_Hsv.GetSmooth());
    LoadControls();
    RefreshThumbnail();
}

void CHlsRgb::RefreshThumbnail()
{
    // Without thumbnails, only the panel is invalidated and the swatch repainted.
    if (m_pOrgThumb && m_pFilThumb) {
        CHsvColor block = ThumbnailBlock();
        bool ok = true;
        if (gThumbnailFilter)
            ok = gThumbnailFilter(m_pFilThumb.get(), m_pOrgThumb.get(), &block);
        else
            m_pFilThumb->CopyFrom(*m_pOrgThumb);
        if (!ok)
            MsgBox("ERROR UT::AHRF, oops!");
    }
    InvalidateDlgItem(this, IDC_THUMBNAIL);
    PaintColorRect(this, IDC_SWATCH, SelectionColor());
}

void CHlsRgb::PaintThumbnail(QPainter& painter, const QRect& rect)
{
    if (!m_pFilThumb || !m_pFilThumb->IsValid())
        return;
    // Stretched over the panel less two pixels at the right and the bottom,
    // nearest sampling like every canvas stretch.
    const QRect target(rect.left(), rect.top(), rect.width() - 2, rect.height() - 2);
    painter.drawImage(target, CanvasToImage(*m_pFilThumb));
}

int CHlsRgb::SmoothFromSlider() const
{
    // The inverse of the mapping in LoadBlock: level = 7 - position.
    const auto* slider = static_cast<const QSlider*>(Item(IDC_SMOOTH_SLIDER));
    return kSmoothTop - slider->value();
}
