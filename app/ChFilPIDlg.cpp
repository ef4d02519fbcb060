/*
 * The effect chooser lists every registered effect of the effect table. It prepares random example
 * settings for each effect, shows a thumbnail of the original and renders the current example from
 * that thumbnail when the example area is first painted. Picking an effect or stepping through
 * examples replaces m_FilSpec. Fine tuning opens the parameter dialog, and accepting there closes
 * the chooser with OK, as Apply does. Data is filled on first show, so the caller sets m_FilSpec
 * and, in plug-in mode, m_pOrigDADC after construction and before exec.
 */
#include "app/ChFilPIDlg.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMouseEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QVBoxLayout>

#include "app/OndavoApp.h"
#include "engine/EffectTable.h"
#include "engine/FilterFactory.h"
#include "engine/PreviewRender.h"
#include "imaging/AppServices.h"
#include "imaging/DADC.h"
#include "imaging/Logger.h"
#include "imaging/Random.h"
#include "imaging/ui/CanvasImage.h"
#include "imaging/ui/DialogBuilder.h"
#include "imaging/ui/DlgHelpers.h"

namespace {

// The size examples choose their settings for when there is no original.
constexpr SIZE kNoOriginalSize(1000, 750);
// The upper end of the seed range examples draw from.
constexpr int kMaxExampleSeed = 100;
constexpr int kListWidth = 230;

// Outside plug-in mode, effects with vector output get "(V)" after their name.
QString ListText(const EffectTableRow& row, bool plugin)
{
    QString text = QString::fromUtf8(row.szName);
    if (row.bVectorOutput && !plugin)
        text += "(V)";
    return text;
}

}  // namespace

CChFilPIDlg::CChFilPIDlg(QWidget* parent) : QDialog(parent)
{
    setWindowTitle("Varistel");
    BuildControls();
}

CChFilPIDlg::~CChFilPIDlg() = default;

// Each control gets its dialog ID through SetDlgItemId, so that ID-based helpers such as
// SetControlTxt can find it.
void CChFilPIDlg::BuildControls()
{
    const auto numbered = [](auto* control, int id) {
        SetDlgItemId(control, id);
        return control;
    };
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);

    m_pList = numbered(new QListWidget(this), kEffectList);
    m_pList->setFixedWidth(kListWidth);
    // Selection changes before initialisation ends are ignored. Without this, the setCurrentRow in
    // InitDialog would replace the starting spec with a random example.
    connect(m_pList, &QListWidget::currentRowChanged, this, [this] {
        if (m_bInitDone)
            OnSelectionChanged();
    });
    top->addWidget(m_pList);

    const auto picture = [this, &numbered](int id, const char* caption, QVBoxLayout* column) {
        column->addWidget(new QLabel(caption, this), 0, Qt::AlignHCenter);
        auto* area = numbered(new CPaintArea(this), id);
        area->setFixedSize(kPictureSide, kPictureSide);
        column->addWidget(area);
        return area;
    };
    auto* left = new QVBoxLayout;
    m_pOriginal = picture(kOriginalPicture, "Original Image", left);
    m_pOriginal->SetPainter([this](QPainter& painter, const QRect&) { PaintOriginal(painter); });
    left->addStretch();
    top->addLayout(left);

    auto* right = new QVBoxLayout;
    m_pExample = picture(kExamplePicture, "Example", right);
    m_pExample->SetPainter([this](QPainter& painter, const QRect&) { PaintExample(painter); });
    m_pExample->setCursor(Qt::PointingHandCursor);
    m_pExample->installEventFilter(this);
    auto* browse = new QHBoxLayout;
    m_pPrev = numbered(new QPushButton("Prev. Example", this), kPrevExample);
    m_pNext = numbered(new QPushButton("Next Example", this), kNextExample);
    browse->addWidget(m_pPrev);
    browse->addWidget(m_pNext);
    right->addLayout(browse);
    m_pFineTune = numbered(new QPushButton("Fine tune", this), kFineTune);
    right->addWidget(m_pFineTune);
    right->addStretch();
    top->addLayout(right);
    // Turning off autoDefault leaves Enter to the Apply button.
    for (QPushButton* button : {m_pPrev, m_pNext, m_pFineTune})
        button->setAutoDefault(false);
    connect(m_pPrev, &QPushButton::clicked, this, &CChFilPIDlg::OnPrevExample);
    connect(m_pNext, &QPushButton::clicked, this, &CChFilPIDlg::OnNextExample);
    connect(m_pFineTune, &QPushButton::clicked, this, &CChFilPIDlg::OnFineTune);

    auto* plugin = new QHBoxLayout;
    m_pProgress = numbered(new QProgressBar(this), kProgress);
    m_pProgress->setRange(0, 100);
    m_pAAOn = numbered(new QRadioButton("Antialiassing ON", this), kAAOn);
    m_pAAOff = numbered(new QRadioButton("Antialiassing OFF", this), kAAOff);
    // Level 2 means antialiasing on, level 1 off.
    connect(m_pAAOn, &QRadioButton::clicked, this, [] { SetAALevel(2); });
    connect(m_pAAOff, &QRadioButton::clicked, this, [] { SetAALevel(1); });
    plugin->addWidget(m_pProgress, 1);
    plugin->addWidget(m_pAAOn);
    plugin->addWidget(m_pAAOff);
    layout->addLayout(plugin);

    auto* bottom = new QHBoxLayout;
    auto* notes = new QVBoxLayout;
    notes->addWidget(numbered(new QLabel(this), kVersionText));
    notes->addWidget(new QLabel("F1 for help choosing effects", this));
    bottom->addLayout(notes);
    bottom->addStretch();
    auto* apply = m_pApply = numbered(new QPushButton("Apply Filter", this), IDOK);
    auto* cancel = numbered(new QPushButton("Cancel", this), IDCANCEL);
    apply->setDefault(true);
    connect(apply, &QPushButton::clicked, this, [this] { ApplyFilter(); });
    connect(cancel, &QPushButton::clicked, this, &QDialog::reject);
    bottom->addWidget(apply);
    bottom->addWidget(cancel);
    layout->addLayout(bottom);
}

// InitDialog runs before the first show; its own guard stops it from running again.
void CChFilPIDlg::setVisible(bool visible)
{
    if (visible)
        InitDialog();
    QDialog::setVisible(visible);
}

void CChFilPIDlg::InitDialog()
{
    if (m_bInitDone)
        return;
    gLogger.Log(2, "CChFilPIDlg::OnInitDialog() starting\n");
    const bool plugin = AppServices().IsPluginMode();
    if (plugin) {
        gLogger.Log(2, "CChFilPIDlg::OnInitDialog() starting as a plugin...\n");
        if (!m_pOrigDADC) {
            gLogger.Log(0, "CChFilPIDlg::m_pOrigDADC == NULL\n");
            // The reject is queued, so it takes effect once the dialog is shown, while
            // initialisation runs on.
            QTimer::singleShot(0, this, &QDialog::reject);
        }
    } else {
        m_pOrigDADC = AppServices().GetCurrentImage();
    }
    // A plug-in run always starts from the default preset; a normal run does so only when no
    // filter was given.
    if (plugin || !m_FilSpec.GetFilter())
        m_FilSpec.RestoreDefaultPreset();
    FillList();
    // A default preset naming an effect this program lacks leaves none.
    if (!m_FilSpec.GetFilter() && !m_ListRows.empty())
        m_FilSpec.SetFilter(EffectTable[m_ListRows.front()].iType, false);
    // m_iCurrFilter holds an effect table row, the same kind of value m_ListRows stores.
    m_iCurrFilter = m_FilSpec.GetFilterIndex();
    // Saved before MakeExamples, which puts it in as the first example of its effect.
    m_StartSpec = m_FilSpec;
    const int position = ListPositionOf(m_iCurrFilter);
    if (position < 0)
        gLogger.Log(0, "Could not select filter type %d", m_FilSpec.GetFilterType());
    else
        m_pList->setCurrentRow(position);
    MakeExamples();
    gLogger.Log(2, "CChFilPIDlg::OnInitDialog() after populate\n");
    // The thumbnail is as wide as the original picture area, and every example renders from it.
    if (m_pOrigDADC)
        m_pThumbnail.reset(CDADC::CreateThumbnailCDADC(m_pOrigDADC, m_pOriginal->width()));
    EnableButtons();
    for (QWidget* pluginOnly : std::initializer_list<QWidget*>{m_pProgress, m_pAAOn, m_pAAOff})
        pluginOnly->setVisible(plugin);
    SetControlTxt(this, kVersionText, "%s", COndavoApp::GetVersionText().c_str());
    (GetAALevel() == 1 ? m_pAAOff : m_pAAOn)->setChecked(true);
    m_bInitDone = true;
    gLogger.Log(2, "CChFilPIDlg::OnInitDialog() ending\n");
}

// m_ListRows maps list positions to table rows. If row 2 is unregistered, position 2 holds table
// row 3.
void CChFilPIDlg::FillList()
{
    const bool plugin = AppServices().IsPluginMode();
    m_ListRows.clear();
    m_pList->clear();
    for (int row = 0; row < kNumEffects; ++row) {
        if (!IsFilterClassRegistered(EffectTable[row].iType))
            continue;
        m_ListRows.push_back(row);
        m_pList->addItem(ListText(EffectTable[row], plugin));
    }
}

// Fifteen examples of every listed effect, each with its own seed, settings
// and mix; all drawn from this thread's generator.
void CChFilPIDlg::MakeExamples()
{
    // The size examples pick their settings for: the original's size when there is one.
    SIZE size = kNoOriginalSize;
    if (m_pOrigDADC)
        size = m_pOrigDADC->GetSize();
    else
        gLogger.Log(0, "CEA but no original image");
    // One vector per table row. Unlisted rows stay empty, which GetExample reports as null.
    m_pExamples.assign(kNumEffects, {});
    for (int row : m_ListRows) {
        std::vector<CFilSpec>& examples = m_pExamples[static_cast<size_t>(row)];
        examples.resize(kExamples);
        for (CFilSpec& example : examples) {
            example.SetFilter(EffectTable[row].iType, false);
            example.SetSeed(RandomIntBetween(0, kMaxExampleSeed));
            example.AutoChooseFilterParams(&size);
            example.ChooseRandomMix();
        }
    }
    // The dialog opens on the filter spec it was given.
    if (m_iCurrFilter >= 0 && m_iCurrFilter < kNumEffects && !m_pExamples[static_cast<size_t>(m_iCurrFilter)].empty())
        m_pExamples[static_cast<size_t>(m_iCurrFilter)][0] = m_StartSpec;
}

const CFilSpec* CChFilPIDlg::GetExample(int row, int k) const
{
    if (row < 0 || row >= static_cast<int>(m_pExamples.size()) || k < 0 || k >= kExamples)
        return nullptr;
    const std::vector<CFilSpec>& examples = m_pExamples[static_cast<size_t>(row)];
    return examples.empty() ? nullptr : &examples[static_cast<size_t>(k)];
}

// The list position of a table row, or -1 for an unlisted row.
int CChFilPIDlg::ListPositionOf(int row) const
{
    for (size_t i = 0; i < m_ListRows.size(); ++i)
        if (m_ListRows[i] == row)
            return static_cast<int>(i);
    return -1;
}

// Everything is disabled while rendering. Prev is also disabled at the first example and Next at
// the last.
void CChFilPIDlg::EnableButtons()
{
    const bool idle = !IsRendering();
    m_pNext->setEnabled(idle && m_iCurrExample < kExamples - 1);
    m_pPrev->setEnabled(idle && m_iCurrExample > 0);
    for (QWidget* button : std::initializer_list<QWidget*>{m_pFineTune, m_pApply, m_pAAOn, m_pAAOff})
        button->setEnabled(idle);
}

// A newly chosen effect always starts at its first example, which for the starting effect is the
// starting spec.
void CChFilPIDlg::OnSelectionChanged()
{
    m_iCurrExample = 0;
    EnableButtons();
    const int position = m_pList->currentRow();
    if (position < 0 || position >= static_cast<int>(m_ListRows.size())) {
        gLogger.Log(0, "InitEffectFromLBSelection GetCurSel error\n");
        return;
    }
    m_iCurrFilter = m_ListRows[static_cast<size_t>(position)];
    gLogger.Log(2, "InitEffectFromLBSelection starting, m_iCurrFilter=%d\n", m_iCurrFilter);
    ShowExample(0);
    gLogger.Log(2, "InitEffectFromLBSelection, New filter = <%s>\n", m_FilSpec.GetFilterNameOrNull());
}

void CChFilPIDlg::OnPrevExample()
{
    if (m_iCurrExample > 0)
        ShowExample(m_iCurrExample - 1);
    EnableButtons();
}

void CChFilPIDlg::OnNextExample()
{
    if (m_iCurrExample < kExamples - 1)
        ShowExample(m_iCurrExample + 1);
    EnableButtons();
}

void CChFilPIDlg::ShowExample(int k)
{
    m_iCurrExample = k;
    // When there is no example, m_FilSpec is kept, but the picture is still cleared.
    if (const CFilSpec* example = GetExample(m_iCurrFilter, k))
        m_FilSpec = *example;
    // Clearing the picture and the failure flag makes the next paint render again.
    m_pExamplePicture.reset();
    m_bExampleFailed = false;
    m_pExample->update();
}

void CChFilPIDlg::OnFineTune()
{
    gLogger.Log(2, "CChFilPIDlg::OnFinetuneBut() starting, calling DoChangeParamsDlg...\n");
    // While the parameter dialog is open, PaintExample renders nothing.
    m_bFineTuning = true;
    const bool confirmed = m_FilSpec.DoChangeParamsDlg();
    // The settings may have changed: the example is drawn again.
    m_pExamplePicture.reset();
    m_bExampleFailed = false;
    if (confirmed)
        OnFineTuneAccepted();
    gLogger.Log(2, "CChFilPIDlg::OnFinetuneBut() ending\n");
    m_bFineTuning = false;
    m_pExample->update();
}

void CChFilPIDlg::OnFineTuneAccepted()
{
    gLogger.Log(2, "CChFilPIDlg::OnFinetuneBut() EndDialog(IDOK) called\n");
    accept();
}

// Applying only accepts, and the caller reads the chosen m_FilSpec.
void CChFilPIDlg::ApplyFilter() { accept(); }

bool CChFilPIDlg::eventFilter(QObject* watched, QEvent* event)
{
    // A left click on the example means fine tuning, and the click goes no further.
    if (watched == m_pExample && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        OnFineTune();
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void CChFilPIDlg::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_F1) {
        AppServices().ShowHelp("HIDD_CHOOSEFILTER_PI");
        return;
    }
    // Other keys, such as Esc and Enter, keep their dialog meaning.
    QDialog::keyPressEvent(event);
}

void CChFilPIDlg::PaintOriginal(QPainter& painter)
{
    if (!m_pThumbnail || !m_pThumbnail->IsValid()) {
        painter.drawText(QPoint(0, painter.fontMetrics().ascent()), "Original Image Thumb Error");
        return;
    }
    RECT fit;
    // Nothing is drawn when the thumbnail cannot be fitted into the area.
    if (FitImageIntoRect(&fit, m_pThumbnail->GetSize(), RECT(0, 0, m_pOriginal->width(), m_pOriginal->height())))
        painter.drawImage(QPoint(fit.left, fit.top), CanvasToImage(*m_pThumbnail));
}

void CChFilPIDlg::PaintExample(QPainter& painter)
{
    if (!m_FilSpec.GetFilter()) {
        gLogger.Log(2, "CChFilPIDlg::OnPaint has NULL Filter\n");
        return;
    }
    if (m_bFineTuning || !UpdateExamplePicture())
        return;
    RECT fit;
    if (FitImageIntoRect(&fit, m_pExamplePicture->GetSize(), RECT(0, 0, m_pExample->width(), m_pExample->height())))
        painter.drawImage(QPoint(fit.left, fit.top), CanvasToImage(*m_pExamplePicture));
}

// The picture is rendered once per example and then reused on each paint. After a failure, no new
// attempt is made until another example is shown or fine tuning ends.
bool CChFilPIDlg::UpdateExamplePicture()
{
    if (m_pExamplePicture)
        return true;
    if (m_bExampleFailed || !m_pThumbnail || !m_pThumbnail->IsValid())
        return false;
    const CWaitCursor wait;
    gLogger.Log(2, "Dialog Applying with rand seed = %d filtername=%s\n", m_FilSpec.GetSeed(),
                m_FilSpec.GetFilterNameOrNull());
    m_pExamplePicture = RenderSmallPicture(m_FilSpec.GetFilter(), m_FilSpec.m_HsvColor, m_FilSpec.m_MixSpec,
                                           m_FilSpec.GetSeed(), m_pThumbnail.get(), 2);
    if (!m_pExamplePicture) {
        // Said once for this example, not at every repaint.
        m_bExampleFailed = true;
        gLogger.Log(0, "***ERROR*** CHFILDLG preview application of filter failed");
        return false;
    }
    return true;
}
