// The effect interface: every one of the 130 effects is a class derived from
// CFilter, owned and deleted through this interface.
//
// The contract every effect keeps:
// - Construction has no side effects beyond the object; the constructor sets
//   every setting's default. (A constructor may draw random numbers; so
//   nothing constructs or clones an effect between seeding a thread and
//   calling Apply.)
// - Apply reads args->pdcIn and draws into args->pdcFil, which is
//   A = GetAALevel(args) times the input in each direction: sizes computed in
//   input pixels are multiplied by A, pixel effects fill A x A blocks. The
//   drawing canvas belongs to the final mix.
// - Apply reports progress with SetPercent on args->piPercent (null in
//   previews), polls bAbort at least once per row, column or item, gives
//   back every pooled canvas and force field it took, and returns !bAbort;
//   a failure is logged at level 1 and returns false.
// - The picture depends only on the settings, the arguments and the numbers
//   drawn from the calling thread's generator, in the order the effect's
//   specification gives, so it is the same on either thread and at any time.
// - AutoChooseFilterParams draws only from the calling thread's generator.
#pragma once

#include <cstdio>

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
    // also set the specification's HSV block (smoothing, invert flag).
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

// The common part of every effect class. An effect declares
//   static constexpr int kType;              its type id
//   static constexpr const char* kName;      its display name
//   static constexpr bool kVectorOutput;     whether it writes vector output
//   bool IsEqualSettings(const Effect&) const;
// and implements AutoChooseFilterParams, Apply and ParamIO; this template
// answers the rest of the interface from those.
template <class Effect>
class CFilterImpl : public CFilter {
public:
    CFilterImpl() { m_bVectorOutput = Effect::kVectorOutput; }

    int GetType() const override { return Effect::kType; }
    const char* GetName() const override { return Effect::kName; }

    CFilter* Clone() const override
    {
        // Constructed first, then assigned: an effect whose constructor draws
        // random numbers draws them for every copy too.
        auto* copy = new Effect;
        *copy = static_cast<const Effect&>(*this);
        return copy;
    }

    bool IsEqual(const CFilter* other) const override
    {
        if (!other || other->GetType() != Effect::kType)
            return false;
        return static_cast<const Effect&>(*this).IsEqualSettings(static_cast<const Effect&>(*other));
    }
};
