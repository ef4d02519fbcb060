// The frame every effect settings dialog follows, the dialogs' registry and
// the runner that CFilSpec::DoChangeParamsDlg reaches.
//
// A dialog edits a working copy of its effect beside a live preview with the
// final-mix controls (CPrevControl, on the right). OK writes the working
// copy, and the preview's mix, HSV block and seed, back into the
// filter spec; Cancel writes nothing. Caption, preview scale, help topic
// and click title come from the dialog table (EffectDlgTable.h).
//
// Adding an effect's dialog is its control table, its enabling rules and one
// registration line, all in effects/ui/<Name>Dlg.cpp:
//
//   class CFooDlg : public CEffectDlgOf<CFoo> {
//   public:
//       explicit CFooDlg(CFilSpec* spec) : CEffectDlgOf(spec)
//       {
//           BuildControls({
//               ctl::ValueCombo(kShape, nullptr, &m_Work.m_eShape, FillFrameTypeCombo, OnChangeFrameTypeCombo),
//               SettingRow(kSizeEdit, kSizeSlider, &CFoo::m_Size),
//           });
//           EnableWhen({kSizeEdit}, [this] { return m_Work.m_eShape != 3; });
//       }
//   };
//   static const CEffectDlgRegistrar<CFooDlg> gDlgRegistrar;
//
// A dialog with a clickable preview (a click title in the table) overrides
// OnPreviewClick to move its setting; the frame then reloads the controls
// and draws the preview again.
#pragma once

#include "engine/FilSpec.h"
#include "engine/ui/EffectDlgTable.h"
#include "engine/ui/PrevControl.h"
#include "imaging/ui/DialogBuilder.h"

class CEffectDlg : public CTableDialog {
    Q_OBJECT
public:
    ~CEffectDlg() override;

    // The dialog's row of the table (a placeholder row for a type no effect
    // has).
    const EffectDlgRow& Row() const { return *m_pRow; }
    CPrevControl& Preview() { return m_Preview; }
    // The working copy, as the effect interface.
    virtual CFilter& Working() = 0;
    // The runner's copies of the effect class's settings and flags, from the
    // filter spec's effect and back; false for an effect of another class.
    virtual bool TakeEffect(const CFilter& effect) = 0;
    virtual bool GiveEffect(CFilter* effect) const = 0;

    // Adds the preview panel before the dialog is first initialised and
    // shown.
    void setVisible(bool visible) override;

public slots:
    void accept() override;

protected:
    CEffectDlg(CFilSpec* spec, int type, QWidget* parent);

    // Dialogs that handle a control themselves end with this one: it applies
    // the enabling rules and draws the preview again.
    void OnControl(int id, CtlEvent event) override;
    void OnEnablingUpdated() final;
    // The table's help topic, or the help contents.
    void OnHelp() final;
    // A click on the preview picture (x, y in -1..1, y upwards), for rows
    // with a click title; the controls are reloaded from the working copy and
    // the preview drawn again afterwards.
    virtual void OnPreviewClick(double x, double y);

    // A row asked for a member the effect's table does not declare with a range.
    void ReportUndeclaredSetting(int editId) const;

private:
    void InitPreview();

    const EffectDlgRow* m_pRow;
    CPrevControl m_Preview;
};

// The frame with the working copy of one effect class (the effect's
// defaults until the runner copies the filter spec's effect in).
template <class Effect>
class CEffectDlgOf : public CEffectDlg {
public:
    using EffectClass = Effect;

    explicit CEffectDlgOf(CFilSpec* spec, QWidget* parent = nullptr) : CEffectDlg(spec, Effect::kType, parent) {}

    CFilter& Working() override { return m_Work; }

    // The edit-and-slider row of a declared Int or Real setting of the
    // working copy: label and range come from the effect's declaration.
    template <class T>
    CtlRow SettingRow(int editId, int sliderId, T Effect::*member)
    {
        const SettingDecl<Effect>* decl = EffectSettings<Effect>::Find(member);
        if (!decl || !decl->info.ranged) {
            ReportUndeclaredSetting(editId);
            return ctl::Text(editId, "");
        }
        const SettingInfo& info = decl->info;
        const char* label = info.label ? info.label : "";
        if constexpr (std::is_same_v<T, int>)
            return ctl::IntPair(editId, sliderId, label, &(m_Work.*member), static_cast<int>(info.min),
                                static_cast<int>(info.max));
        else
            return ctl::RealPair(editId, sliderId, label, &(m_Work.*member), info.min, info.max);
    }

    bool TakeEffect(const CFilter& effect) override
    {
        const auto* same = dynamic_cast<const Effect*>(&effect);
        if (!same)
            return false;
        m_Work = *same;
        return true;
    }

    bool GiveEffect(CFilter* effect) const override
    {
        auto* same = dynamic_cast<Effect*>(effect);
        if (!same)
            return false;
        *same = m_Work;
        return true;
    }

    Effect m_Work;
};

using EffectDlgMaker = CEffectDlg* (*)(CFilSpec* spec);

// Records the maker of the type's dialog; false (recorded as a registry
// fault) for a type outside 0..129 or one registered twice. Safe during
// static initialisation.
bool RegisterEffectDlgClass(int type, EffectDlgMaker make);
// The maker of the type's dialog, or null when it is not built.
EffectDlgMaker FindEffectDlgMaker(int type);
bool IsEffectDlgRegistered(int type);
int CountRegisteredEffectDlgs();
// Reports every registry fault and every dialog whose effect class the
// factory cannot make (a message box each); the number reported.
int CheckEffectDlgRegistry();

template <class Dlg>
struct CEffectDlgRegistrar {
    CEffectDlgRegistrar()
    {
        RegisterEffectDlgClass(Dlg::EffectClass::kType, [](CFilSpec* spec) -> CEffectDlg* { return new Dlg(spec); });
    }
};

// Opens the dialog of the filter spec's effect type modally on a working
// copy and, on OK, copies the working copy back into the effect. Installed
// as the core's dialog runner when the user interface starts.
ParamsDlgResult RunEffectDlg(CFilSpec* spec);
