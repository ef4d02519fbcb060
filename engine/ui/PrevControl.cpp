/*
 * Builds and runs an effect dialog's preview panel. Init numbers the frame, title, Mix and
 * Sharpness sliders with their labels, and the geometry list, then adds them to the dialog's side
 * panel. The slider and list handlers edit the panel's own mix copy and repaint the frame.
 * RefreshPreview and UpdatePicture render the effect on a thumbnail of the current image only when
 * the effect, mix, HSV block or seed differ from the last attempt. Otherwise they reuse that
 * attempt's picture or failure, and the frame's painter only draws what was last rendered. Message
 * boxes raised during a render are deferred by CBoxesAfterRender.
 */
#include "engine/ui/PrevControl.h"

#include <algorithm>
#include <cstdio>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QSlider>
#include <QTimer>
#include <QVBoxLayout>

#include "engine/FilSpec.h"
#include "engine/Filter.h"
#include "engine/PreviewRender.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Progress.h"
#include "imaging/Random.h"
#include "imaging/ui/CanvasImage.h"
#include "imaging/ui/DialogBuilder.h"

namespace {

// The sliders run from 0 to 100 percent. A tick interval of 100 puts ticks only at the two ends;
// the arrow keys move by 2 and a page by 20.
constexpr int kPercentMax = 100;
constexpr int kSliderTicks = 100;
constexpr int kSliderLine = 2;
constexpr int kSliderPage = 20;

// Message boxes asked for while a preview renders are shown once the
// render is over, from the event loop: the render runs inside a paint, and a
// modal box must not run its own event loop in the middle of painting.
class CBoxesAfterRender : public CMessageSink {
public:
    // Installs itself as the message sink for its lifetime and remembers the previous sink so it
    // can restore it.
    CBoxesAfterRender() : m_pPrevious(GetMessageSink()) { InstallMessageSink(this); }
    ~CBoxesAfterRender() override
    {
        // The previous sink is restored before anything is posted, so the deferred boxes go to
        // whatever sink is installed when they run rather than to this object.
        InstallMessageSink(m_pPrevious);
        if (m_Boxes.empty())
            return;
        // The boxes are moved into the lambda because this object is gone by the time the
        // zero-delay timer fires at the next event-loop pass.
        QTimer::singleShot(0, [boxes = std::move(m_Boxes)] {
            for (const Box& box : boxes)
                Show(box);
        });
    }
    CBoxesAfterRender(const CBoxesAfterRender&) = delete;
    CBoxesAfterRender& operator=(const CBoxesAfterRender&) = delete;

    int ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon) override
    {
        // Null text or caption is stored as an empty string.
        m_Boxes.push_back({text ? text : "", caption ? caption : "", buttons, icon});
        // IDOK is returned whatever buttons were asked for, since the box has not been shown yet.
        return IDOK;
    }

private:
    struct Box {
        std::string text;
        std::string caption;
        MsgButtons buttons;
        unsigned icon;
    };

    static void Show(const Box& box)
    {
        if (CMessageSink* sink = GetMessageSink())
            sink->ShowMessage(box.text.c_str(), box.caption.c_str(), box.buttons, box.icon);
        else
            std::fprintf(stderr, "%s: %s\n", box.caption.c_str(), box.text.c_str());
    }

    CMessageSink* m_pPrevious;
    std::vector<Box> m_Boxes;
};

// Numbers the control and stacks it in the panel.
template <class Control>
Control* AddControl(QVBoxLayout* layout, Control* control, int id)
{
    SetDlgItemId(control, id);
    layout->addWidget(control);
    return control;
}

QString PercentLabel(const char* name, int value)
{
    // For example, ("Mix", 40) gives "Mix 40%".
    return QString("%1 %2%").arg(name).arg(value);
}

}  // namespace

CPrevControl::CPrevControl() = default;

CPrevControl::~CPrevControl() = default;

void CPrevControl::SetFilSpec(CFilSpec* spec)
{
    if (!spec) {
        gLogger.Log(0, "Bad filspec pointer in SetFilSpec");
        return;
    }
    m_pFilSpec = spec;
    // The panel works on copies; the spec itself changes only in UpdateFilSpec.
    m_MixSpec = spec->m_MixSpec;
    m_HsvColor = spec->m_HsvColor;
    m_iSeed = spec->GetSeed();
}

void CPrevControl::SetClickFunc(ClickFunc func, const char* title)
{
    m_ClickFunc = std::move(func);
    // A null or empty title keeps the current one, which is "Preview" unless it was set earlier.
    if (title && *title)
        m_csTitle = title;
    // The label exists only after Init; before that, the stored title is used when the label is
    // created.
    if (m_pTitle)
        m_pTitle->setText(QString::fromStdString(m_csTitle));
}

void CPrevControl::SetClickFunc(ClickCallback callback, void* dataA, const char* title, void* dataB, void* dataC)
{
    ClickFunc func;
    // A null callback leaves func empty, which makes presses on the picture do nothing. The three
    // data pointers are captured by value.
    if (callback)
        func = [=](double x, double y) { callback(x, y, dataA, dataB, dataC); };
    SetClickFunc(std::move(func), title);
}

void CPrevControl::Init(CTableDialog* dlg, int mode)
{
    if (!dlg) {
        gLogger.Log(0, "Bad dlg pointer in preview init");
        return;
    }
    // A second Init is ignored, even when it names another dialog.
    if (m_pDlg)
        return;  // the controls exist already
    m_pDlg = dlg;
    // The panel's ids follow the dialog's highest id so they never collide with it. With highest
    // 1011, the frame is 1012 and the list is 1018.
    const int highest = GetControlData();
    m_iFrameId = highest + 1;
    m_iTitleId = highest + 2;
    m_iMixSliderId = highest + 3;
    m_iMixLabelId = highest + 4;
    m_iSharpSliderId = highest + 5;
    m_iSharpLabelId = highest + 6;
    m_iMixListId = highest + 7;
    CreatePreviewControls();
    m_bTwoTimes = mode != 1;
}

// The highest id of the dialog's own controls.
int CPrevControl::GetControlData()
{
    int highest = GetMaxDlgItemId(m_pDlg);
    if (highest == 0) {
        gLogger.Log(0, "CtrlData.iMaxCtlId == 0");
        // A dialog with no numbered controls gets 3000 as its highest id.
        highest = kNoControlsMaxId;
    }
    return highest;
}

void CPrevControl::CreatePreviewControls()
{
    const int height = m_pDlg->sizeHint().height();
    // A size-hint height of 400 gives 220. A height of 200 gives 110, clamped up to 160, and 600
    // gives 330, clamped down to 256.
    m_iPreviewSide = std::clamp(height * 55 / 100, kMinPreviewSide, kMaxPreviewSide);
    const int gap = std::max(4, height / 40);
    // Two extra pixels leave room for the one-pixel border on each side, which DrawPicture draws
    // from 0 to side+1.
    const int width = m_iPreviewSide + 2;

    auto* panel = new QWidget(m_pDlg);
    panel->setFixedWidth(width);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(2);

    // The picture sits inside a one-pixel black frame.
    m_pFrame = new CPaintArea(panel);
    m_pFrame->setFixedSize(width, width);
    m_FrameRect = RECT(1, 1, 1 + m_iPreviewSide, 1 + m_iPreviewSide);
    // The frame's paint only draws the last rendered picture; rendering happens when the dialog
    // calls RefreshPreview or UpdatePicture.
    m_pFrame->SetPainter([this](QPainter& painter, const QRect&) { DrawPicture(&painter); });
    m_pFrame->installEventFilter(this);
    AddControl(layout, m_pFrame, m_iFrameId);

    m_pTitle = AddControl(layout, new QLabel(QString::fromStdString(m_csTitle), panel), m_iTitleId);
    m_pTitle->setAlignment(Qt::AlignHCenter);
    m_pTitle->setWordWrap(true);

    layout->addSpacing(gap);
    m_pMixSlider = AddControl(layout, MakeMixSlider(panel, m_MixSpec.m_iMargin), m_iMixSliderId);
    m_pMixLabel = AddControl(layout, new QLabel(panel), m_iMixLabelId);
    layout->addSpacing(gap);
    m_pSharpSlider = AddControl(layout, MakeMixSlider(panel, m_MixSpec.m_iSharp), m_iSharpSliderId);
    m_pSharpLabel = AddControl(layout, new QLabel(panel), m_iSharpLabelId);
    layout->addSpacing(gap);
    m_pMixList = AddControl(layout, new QComboBox(panel), m_iMixListId);
    layout->addStretch(1);
    // The sliders and list get their start values before the connections below, so those values
    // call no handler.
    FillMixCombo();
    WriteLabels();

    connect(m_pMixSlider, &QSlider::valueChanged, this, &CPrevControl::OnMixScroll);
    connect(m_pSharpSlider, &QSlider::valueChanged, this, &CPrevControl::OnSharpScroll);
    // activated comes from the user only.
    connect(m_pMixList, &QComboBox::activated, this, &CPrevControl::OnMixListChanged);
    m_pDlg->SidePanel()->addWidget(panel);
}

QSlider* CPrevControl::MakeMixSlider(QWidget* panel, int position)
{
    auto* slider = new QSlider(Qt::Horizontal, panel);
    SetSliderRangeQuietly(slider, 0, kPercentMax);
    slider->setTickPosition(QSlider::TicksBelow);
    slider->setTickInterval(kSliderTicks);
    slider->setSingleStep(kSliderLine);
    slider->setPageStep(kSliderPage);
    SetSliderQuietly(slider, position);
    return slider;
}

void CPrevControl::FillMixCombo()
{
    m_pMixList->clear();
    for (int geometry = 0; geometry < kNumMixGeoms; ++geometry)
        m_pMixList->addItem(GetMixTypeDesc(geometry));
    // A geometry of kNumMixGeoms or above shows no selection.
    m_pMixList->setCurrentIndex(m_MixSpec.m_eMixGeom < kNumMixGeoms ? m_MixSpec.m_eMixGeom : -1);
}

void CPrevControl::WriteLabels()
{
    m_pMixLabel->setText(PercentLabel("Mix", m_MixSpec.m_iMargin));
    m_pSharpLabel->setText(PercentLabel("Sharpness", m_MixSpec.m_iSharp));
}

void CPrevControl::OnMixScroll(int position)
{
    m_MixSpec.m_iMargin = position;
    WriteLabels();
    Invalidate();
}

void CPrevControl::OnSharpScroll(int position)
{
    m_MixSpec.m_iSharp = position;
    WriteLabels();
    Invalidate();
}

void CPrevControl::OnMixListChanged(int index)
{
    // The list index is the geometry number, because FillMixCombo adds the items in geometry order
    // from 0.
    m_MixSpec.m_eMixGeom = index;
    Invalidate();
    GreyUpdate();
}

bool CPrevControl::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_pFrame && event->type() == QEvent::MouseButtonPress) {
        const auto* press = static_cast<QMouseEvent*>(event);
        // The press is handled but not consumed; it still reaches the frame.
        if (press->button() == Qt::LeftButton)
            OnPreviewPress(press->position().toPoint());
    }
    return QObject::eventFilter(watched, event);
}

void CPrevControl::OnPreviewPress(const QPoint& pos)
{
    const RECT& r = m_PictureRect;
    // Only presses inside the picture count. Before the first successful render m_PictureRect is
    // all zero, so every press is ignored.
    if (!m_ClickFunc || pos.x() < r.left || pos.x() >= r.right || pos.y() < r.top || pos.y() >= r.bottom)
        return;
    // For a 256x128 thumbnail the rect is 1..257 across and 65..193 down. A press at (129, 65)
    // gives fx 0.5 and fy 0, so the click function receives x 0 and y 1.
    const double fx = static_cast<double>(pos.x() - r.left) / m_PictureSize.cx;
    const double fy = static_cast<double>(pos.y() - r.top) / m_PictureSize.cy;
    m_ClickFunc(2.0 * fx - 1.0, -(2.0 * fy - 1.0));
    Invalidate();
}

void CPrevControl::GreyUpdate()
{
    if (!m_pDlg) {
        gLogger.Log(0, "CPrevControl::GreyUpdate, but m_pDlg = NULL");
        return;
    }
    const int geometry = m_MixSpec.m_eMixGeom;
    // With mixing off, both sliders are greyed, and the even geometry has no sharpness; the list
    // itself stays enabled.
    const bool mix = geometry != MIX_OFF;
    const bool sharp = mix && geometry != MIX_EVEN;
    m_pMixList->setEnabled(true);
    m_pMixSlider->setEnabled(mix);
    m_pMixLabel->setEnabled(mix);
    m_pSharpSlider->setEnabled(sharp);
    m_pSharpLabel->setEnabled(sharp);
}

void CPrevControl::UpdateFilSpec()
{
    if (!m_pFilSpec)
        return;
    // Only the three values the panel edits are copied; nothing else in the spec is touched.
    m_pFilSpec->m_MixSpec = m_MixSpec;
    m_pFilSpec->m_HsvColor = m_HsvColor;
    m_pFilSpec->SetSeed(m_iSeed);
}

void CPrevControl::SetMixSpec(const CMixSpec& mix)
{
    m_MixSpec = mix;
    if (!m_pDlg)
        return;  // the controls are made from it
    SetSliderQuietly(m_pMixSlider, m_MixSpec.m_iMargin);
    SetSliderQuietly(m_pSharpSlider, m_MixSpec.m_iSharp);
    // Refilling the list also reselects the new geometry.
    FillMixCombo();
    WriteLabels();
    GreyUpdate();
    Invalidate();
}

void CPrevControl::SetRandomSeed(int seed)
{
    // Unlike SetMixSpec, setting the seed before Init is refused.
    if (!m_pDlg) {
        gLogger.Log(0, "Bad m_pDlg pointer in SetRandomSeed");
        return;
    }
    // A new seed alone makes IsLastAttempt false, so the next UpdatePicture renders again.
    m_iSeed = seed;
    Invalidate();
}

void CPrevControl::Invalidate()
{
    if (m_pFrame)
        m_pFrame->update();
}

void CPrevControl::RefreshPreview(CFilter* effect, QPainter* painter)
{
    UpdatePicture(effect);
    if (painter)
        DrawPicture(painter);
}

bool CPrevControl::UpdatePicture(CFilter* effect)
{
    if (!effect)
        return false;
    // Repeating the last attempt returns its result without rendering. A failed render is not
    // retried, so its messages appear once.
    if (IsLastAttempt(*effect))
        return !m_bLastFailed && m_pPicture;
    // boxes lives until the function returns, so every message raised inside Render is queued and
    // shown afterwards.
    CBoxesAfterRender boxes;
    const bool ok = Render(effect);
    // Remembered after the render: a clone may draw random numbers.
    RememberAttempt(*effect, ok);
    return ok;
}

bool CPrevControl::IsLastAttempt(const CFilter& effect) const
{
    // m_pLastFilter is null before the first attempt, so that attempt always renders. IsEqual runs
    // only after the cheaper comparisons match.
    return m_pLastFilter && m_MixSpec == m_LastMixSpec && m_HsvColor == m_LastHsvColor &&
           m_pLastFilter->IsEqual(&effect) && m_iSeed == m_iLastSeed;
}

void CPrevControl::RememberAttempt(const CFilter& effect, bool ok)
{
    m_LastMixSpec = m_MixSpec;
    m_LastHsvColor = m_HsvColor;
    // The effect is cloned so that later edits to the dialog's effect show up as a difference on
    // the next comparison.
    m_pLastFilter.reset(effect.Clone());
    m_iLastSeed = m_iSeed;
    m_bLastFailed = !ok;
}

bool CPrevControl::Render(CFilter* effect)
{
    const CWaitCursor wait;
    CDADC* source = AppServices().GetCurrentImage();
    if (!source) {
        gLogger.Log(0, "CPrevControl::RefreshPreview with NULL pOrig");
        return false;
    }
    if (!m_pDlg) {
        gLogger.Log(0, "CPrevControl::RefreshPreview with NULL m_pDlg");
        return false;
    }
    // The thumbnail's longer side is m_iPreviewSide, and it is freed on return; only the rendered
    // drawing is kept.
    const std::unique_ptr<CDADC> thumbnail(CDADC::CreateThumbnailCDADC(source, m_iPreviewSide));
    if (!thumbnail || !thumbnail->IsValid())
        return false;
    std::unique_ptr<CDADC> drawing =
        RenderSmallPicture(effect, m_HsvColor, m_MixSpec, m_iSeed, thumbnail.get(), m_bTwoTimes ? 2 : 1);
    // Every render that ran is counted, failures included; returns before this line are not.
    ++m_iRenderCount;
    if (!drawing) {
        gLogger.Log(0, "Preview application of filter failed");
        return false;
    }
    const SIZE size = thumbnail->GetSize();
    // The picture is replaced only on success. After a failure the old picture stays, but
    // m_bLastFailed keeps it from being drawn.
    m_pPicture = std::move(drawing);
    m_PictureSize = size;
    SetPictureRect(size);
    return true;
}

// Centred in the frame, the longer side spanning it.
void CPrevControl::SetPictureRect(SIZE size)
{
    const RECT& f = m_FrameRect;
    m_PictureRect = f;
    if (size.cx >= size.cy) {
        // For a 256x128 thumbnail in a 256 frame, the inset is 64, so the picture spans rows 65 to
        // 193.
        const int inset = (f.Height() - size.cy) / 2;
        m_PictureRect.top += inset;
        m_PictureRect.bottom -= inset;
    } else {
        const int inset = (f.Width() - size.cx) / 2;
        m_PictureRect.left += inset;
        m_PictureRect.right -= inset;
    }
}

void CPrevControl::DrawPicture(QPainter* painter)
{
    painter->setPen(Qt::black);
    painter->setBrush(Qt::NoBrush);
    // The border is drawn before the early return, so an empty or failed preview still shows its
    // frame.
    painter->drawRect(0, 0, m_iPreviewSide + 1, m_iPreviewSide + 1);
    if (!m_pPicture || m_bLastFailed)
        return;
    RECT fit;
    // The picture, which may be twice the thumbnail's size, is fitted into the frame's square;
    // when fitting fails, nothing is drawn.
    if (!FitImageIntoRect(&fit, m_pPicture->GetSize(), m_FrameRect))
        return;
    // One is added to each span, treating fit's right and bottom as the last covered pixel.
    const QRect target(fit.left, fit.top, fit.right - fit.left + 1, fit.bottom - fit.top + 1);
    painter->drawImage(target, CanvasToImage(*m_pPicture));
}
