// The effect interface: every one of the 130 effects is a class derived from
// CFilter, owned and deleted through this interface.
//
// The contract every effect keeps:
// - Construction has no side effects beyond the object; the members'
//   initializers are the settings' defaults. (A constructor may draw random
//   numbers; so nothing constructs or clones an effect between seeding a
//   thread and calling Apply.)
// - Its settings are declared once, in its kSettings table (EffectSettings.h):
//   the settings lines, the ranges values read from a preset are kept in,
//   equality and the dialog rows all come from it.
// - Apply opens with ApplyStart (ApplyStart.h), reads the input and draws
//   into the filter canvas, which is A = GetAALevel(args) times the input in
//   each direction: sizes computed in input pixels are multiplied by A, pixel
//   effects fill A x A blocks. The drawing canvas belongs to the final mix.
// - Apply reports progress with SetPercent on the progress value (null in
//   previews), polls bAbort at least once per row, column or item, holds
//   pooled canvases, force fields and masks in the scoped holders of
//   Pooled.h so every one is given back, and returns !bAbort; a failure is
//   logged at level 1 and returns false. Where a value set in code could
//   break a divisor, a bound or a loop step, Apply reads it through
//   Accepted(&Class::m_member).
// - The picture depends only on the settings, the arguments and the numbers
//   drawn from the calling thread's generator, in the order the effect's
//   filter spec gives, so it is the same on either thread and at any time.
// - AutoChooseFilterParams draws only from the calling thread's generator.
//
// See effects/Sepia.* for a small effect and effects/Mosaic.* for one with a
// background record and an enumeration.
#pragma once

#include <cstdio>

#include "engine/EffectSettings.h"
#include "platform/sys/WinTypes.h"

class CFilterArgs;
class CHsvColor;

// The effect type id: 0..129 name the effect classes, kNoFilterType none.
using eFilterType = int;

// The number of effects, shared by the catalogue, the chooser and the wizard.
inline constexpr int kNumEffects = 130;
inline constexpr eFilterType kNoFilterType = 130;

class CFilter {
public:
    CFilter() = default;
    virtual ~CFilter() = default;

    // Chooses every setting at random for an input image of that size; may
    // also set the filter spec's HSV block (smoothing, invert flag).
    virtual void AutoChooseFilterParams(CHsvColor* hsv, const SIZE* imageSize) = 0;
    // Draws the effect; true when the drawing was completed.
    virtual bool Apply(CFilterArgs* args) = 0;
    virtual int GetType() const = 0;
    // The display name: the catalogue's name and the "Name=" of presets.
    virtual const char* GetName() const = 0;
    // A new object of the same class (constructed, then assigned), with
    // equal settings and flags.
    virtual CFilter* Clone() const = 0;
    // bWrite 1 writes, 0 reads the settings lines, in one fixed order; the
    // keys are the members' names.
    virtual void ParamIO(FILE* file, int bWrite) = 0;
    // Every setting equal; the flags are not compared. False for another
    // class or null.
    virtual bool IsEqual(const CFilter* other) const = 0;

    // The declared settings, in the order of the settings lines.
    virtual int GetSettingCount() const { return 0; }
    virtual SettingInfo GetSettingInfo(int /*index*/) const { return {}; }
    // An Int, Real, Flag or Bool setting's value; 0 for other kinds.
    virtual double GetSettingValue(int /*index*/) const { return 0.0; }
    // Sets an Int or Real setting as code may, outside its range too.
    virtual void SetSettingValue(int /*index*/, double /*value*/) {}

    // A new effect of the type with default settings (the caller owns it).
    // Sets the HSV block's smoothing for the effects that want one. An
    // unknown type, or one whose class is not built, gives a Sepia.
    static CFilter* CreateDefaultFilter(int type, CHsvColor* hsv);

    bool m_bAutoParams = true;     // the program may choose the settings
    bool m_bVectorOutput = false;  // the effect can write its drawing as PostScript

protected:
    // Copies both flags; effects copy by assignment of the whole class.
    CFilter(const CFilter&) = default;
    CFilter& operator=(const CFilter&) = default;
};

// What an effect class may say of itself beside its settings, each a static
// constexpr member it declares only where it differs from the usual:
//   kSmoothLevel    the smoothing its filter spec's HSV block is given when
//                   the effect is made (0: left as it is)
//   kAutoParams     false when the program may not choose its settings
//   kPixelEffect    true when each output colour comes from one input pixel's
//                   neighbourhood alone, so 2x draws the 1x picture in blocks
//   kRandomDraws    how many random numbers AutoChooseFilterParams draws
//                   where that is a fixed count (-1: not fixed)
//   kPlainAtDefaults  why its picture at the defaults is one plain colour on
//                   purpose (null: its defaults make a picture that shows)
//   kBlackFrame     why its picture may have a black line along an edge
//                   that the lines inside do not explain (null: it has none)
template <class Effect>
struct EffectFacts {
    static constexpr int SmoothLevel()
    {
        if constexpr (requires { Effect::kSmoothLevel; })
            return Effect::kSmoothLevel;
        return 0;
    }
    static constexpr bool AutoParams()
    {
        if constexpr (requires { Effect::kAutoParams; })
            return Effect::kAutoParams;
        return true;
    }
    static constexpr bool PixelEffect()
    {
        if constexpr (requires { Effect::kPixelEffect; })
            return Effect::kPixelEffect;
        return false;
    }
    static constexpr int RandomDraws()
    {
        if constexpr (requires { Effect::kRandomDraws; })
            return Effect::kRandomDraws;
        return -1;
    }
    static constexpr const char* PlainAtDefaults()
    {
        if constexpr (requires { Effect::kPlainAtDefaults; })
            return Effect::kPlainAtDefaults;
        return nullptr;
    }
    static constexpr const char* BlackFrame()
    {
        if constexpr (requires { Effect::kBlackFrame; })
            return Effect::kBlackFrame;
        return nullptr;
    }
};

// The common part of every effect class. An effect declares
//   static constexpr int kType;              its type id
//   static constexpr const char* kName;      its display name
//   static constexpr bool kVectorOutput;     whether it writes vector output
//   static constexpr SettingDecl<Class> kSettings[];   its settings
// and implements AutoChooseFilterParams and Apply; this template answers the
// rest of the interface from those. An effect whose settings lines cannot be
// declared overrides ParamIO and says why.
template <class Effect>
class CFilterImpl : public CFilter {
public:
    using Settings = EffectSettings<Effect>;

    CFilterImpl()
    {
        m_bVectorOutput = Effect::kVectorOutput;
        m_bAutoParams = EffectFacts<Effect>::AutoParams();
    }

    int GetType() const override { return Effect::kType; }
    const char* GetName() const override { return Effect::kName; }

    CFilter* Clone() const override
    {
        // Constructed first, then assigned: an effect whose constructor draws
        // random numbers draws them for every copy too.
        auto* copy = new Effect;
        *copy = Self();
        return copy;
    }

    void ParamIO(FILE* file, int bWrite) override { Settings::ReadWrite(Self(), file, bWrite); }

    bool IsEqual(const CFilter* other) const override
    {
        if (!other || other->GetType() != Effect::kType)
            return false;
        return Settings::Equal(Self(), static_cast<const Effect&>(*other));
    }

    int GetSettingCount() const override { return Settings::Count(); }
    SettingInfo GetSettingInfo(int index) const override
    {
        return index >= 0 && index < Settings::Count() ? Settings::Table()[index].info : SettingInfo{};
    }
    double GetSettingValue(int index) const override
    {
        return index >= 0 && index < Settings::Count() ? Settings::Value(Self(), index) : 0.0;
    }

    void SetSettingValue(int index, double value) override
    {
        if (index >= 0 && index < Settings::Count())
            Settings::SetValue(Self(), index, value);
    }

protected:
    // The setting's value kept in its accepted range.
    int Accepted(int Effect::*member) const { return Settings::Accepted(Self(), member); }
    double Accepted(double Effect::*member) const { return Settings::Accepted(Self(), member); }

private:
    Effect& Self() { return static_cast<Effect&>(*this); }
    const Effect& Self() const { return static_cast<const Effect&>(*this); }
};
