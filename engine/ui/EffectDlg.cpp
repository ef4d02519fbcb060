#include "engine/ui/EffectDlg.h"

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/FilterFactory.h"
#include "imaging/AppServices.h"
#include "imaging/Logger.h"

namespace {

struct EffectDlgRegistry {
    std::array<EffectDlgMaker, kNumEffects> makers{};
    std::vector<std::string> faults;
};

// Built on first use, so registrars in any file may run first.
EffectDlgRegistry& Registry()
{
    static EffectDlgRegistry registry;
    return registry;
}

// The row of a dialog made for a type no effect has.
const EffectDlgRow kNoEffectRow = {kNoFilterType, "", "", 0, kProductCaption, 1, kHelpContents, nullptr, nullptr};

// The user interface is linked in: core code may open the dialogs.
[[maybe_unused]] const bool gRunnerInstalled = [] {
    InstallParamsDlgRunner(&RunEffectDlg);
    return true;
}();

}  // namespace

// ---- the frame ----

CEffectDlg::CEffectDlg(CFilSpec* spec, int type, QWidget* parent) : CTableDialog(parent)
{
    const EffectDlgRow* row = FindEffectDlgRow(type);
    m_pRow = row ? row : &kNoEffectRow;
    setWindowTitle(QString::fromUtf8(m_pRow->szCaption));
    m_Preview.SetFilSpec(spec);
    if (m_pRow->szClickTitle)
        m_Preview.SetClickFunc(
            [this](double x, double y) {
                OnPreviewClick(x, y);
                LoadControls();  // the click moved a setting some control shows
                UpdateEnabling();
            },
            m_pRow->szClickTitle);
    AddButtonBox(true);
}

CEffectDlg::~CEffectDlg() = default;

void CEffectDlg::setVisible(bool visible)
{
    if (visible && !m_Preview.GetFrame())
        InitPreview();
    CTableDialog::setVisible(visible);
}

// Once the dialog's own controls exist, before they are loaded: the panel
// numbers its controls above theirs and greys its own with their enabling.
void CEffectDlg::InitPreview()
{
    m_Preview.Init(this, m_pRow->iPreviewScale);
    if (CPaintArea* frame = m_Preview.GetFrame())
        frame->SetPainter([this](QPainter& painter, const QRect&) { m_Preview.RefreshPreview(&Working(), &painter); });
}

void CEffectDlg::OnControl(int id, CtlEvent event)
{
    CTableDialog::OnControl(id, event);
    m_Preview.Invalidate();
}

void CEffectDlg::OnEnablingUpdated()
{
    if (m_Preview.GetFrame())
        m_Preview.GreyUpdate();
}

void CEffectDlg::OnHelp()
{
    AppServices().ShowHelp(GetEffectDlgHelpTopic(*m_pRow));
}

void CEffectDlg::OnPreviewClick(double /*x*/, double /*y*/) {}

void CEffectDlg::ReportUndeclaredSetting(int editId) const
{
    gLogger.Log(0, "Dialog row %d names a setting that <%s> does not declare with a range", editId,
                Row().szCaption ? Row().szCaption : "");
}

void CEffectDlg::accept()
{
    m_Preview.UpdateFilSpec();
    CTableDialog::accept();
}

// ---- the registry ----

bool RegisterEffectDlgClass(int type, EffectDlgMaker make)
{
    EffectDlgRegistry& registry = Registry();
    if (type < 0 || type >= kNumEffects || !make) {
        registry.faults.push_back("Effect dialog registered with type " + std::to_string(type));
        return false;
    }
    if (registry.makers[type]) {
        registry.faults.push_back("Effect dialog of type " + std::to_string(type) + " registered twice");
        return false;
    }
    registry.makers[type] = make;
    return true;
}

EffectDlgMaker FindEffectDlgMaker(int type)
{
    if (type < 0 || type >= kNumEffects)
        return nullptr;
    return Registry().makers[type];
}

bool IsEffectDlgRegistered(int type) { return FindEffectDlgMaker(type) != nullptr; }

int CountRegisteredEffectDlgs()
{
    int count = 0;
    for (int type = 0; type < kNumEffects; ++type)
        count += IsEffectDlgRegistered(type) ? 1 : 0;
    return count;
}

int CheckEffectDlgRegistry()
{
    int reported = 0;
    for (const std::string& fault : Registry().faults) {
        MsgBox("%s", fault.c_str());
        ++reported;
    }
    for (int type = 0; type < kNumEffects; ++type) {
        if (IsEffectDlgRegistered(type) && !IsFilterClassRegistered(type)) {
            MsgBox("Dialog %s has no effect class (type %d)", EffectDlgTable[type].szClass, type);
            ++reported;
        }
    }
    return reported;
}

// ---- the runner ----

ParamsDlgResult RunEffectDlg(CFilSpec* spec)
{
    if (!spec || !spec->GetFilter())
        return ParamsDlgResult::NoDialog;
    const EffectDlgMaker make = FindEffectDlgMaker(spec->GetFilterType());
    if (!make)
        return ParamsDlgResult::NoDialog;
    // No parent: the dialog is modal to the whole application.
    const std::unique_ptr<CEffectDlg> dialog(make(spec));
    if (!dialog->TakeEffect(*spec->GetFilter()))
        return ParamsDlgResult::NoDialog;
    if (dialog->exec() != QDialog::Accepted)
        return ParamsDlgResult::Cancelled;
    dialog->GiveEffect(spec->GetFilter());
    return ParamsDlgResult::Confirmed;
}
