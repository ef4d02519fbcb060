// Effect settings declared once. Each effect class lists its settings in a
// table, in the order its settings lines are written:
//
//   static constexpr SettingDecl<CBlur2> kSettings[] = {
//       setting::Real("m_RadiusPcent", &CBlur2::m_RadiusPcent, 0.5, 25.0, "Radius"),
//       setting::Int("m_iNumSplits", &CBlur2::m_iNumSplits, 2, 30, "Number of splits"),
//   };
//
// The member's initializer is the setting's default. From the table come the
// settings lines (ParamIO), the values read from a preset brought into their
// accepted ranges, the equality of two effects, and the range and label of a
// dialog row (CEffectDlgOf::SettingRow), so none of these can drift apart.
//
// A setting's range is the dialog's; .Accept(lo, hi) widens what reading
// keeps where a default lies outside the dialog's range. .Optional() marks a
// line written after the usual ones and read only when the next line carries
// its key, so older presets without it still load (the effect, made fresh for
// reading, keeps its default). Optional lines come last.
#pragma once

#include <cstdio>
#include <cstring>
#include <span>
#include <type_traits>

#include "imaging/Geometry.h"
#include "imaging/ParamIO.h"
#include "platform/sys/WinTypes.h"

enum class SettingKind {
    Int,    // "%d"
    Real,   // "%24.12f" unless the declaration gives another format
    Color,  // "rrr ggg bbb"
    Flag,   // a bool, "0" or "1"
    Bool,   // a BYTE flag, "0" or "1"
    Vec,    // a point, "x;y;z;"
    Block,  // text, colour arrays and other blocks: the declaration's functions
};

// What the table says of one setting, without its class: for the generic
// tests, the dialogs and the settings checks.
struct SettingInfo {
    const char* key = nullptr;  // null for a block of several lines
    SettingKind kind = SettingKind::Int;
    bool ranged = false;        // Int and Real: min..max hold a range
    double min = 0.0;           // the dialog's range
    double max = 0.0;
    double acceptMin = 0.0;     // the range values read from a preset are kept in
    double acceptMax = 0.0;
    const char* label = nullptr;
    bool optional = false;
};

template <class Effect>
struct SettingDecl {
    SettingInfo info;
    const char* format = nullptr;  // Real: the value's printf format; null for the usual one
    int Effect::*intMember = nullptr;
    double Effect::*realMember = nullptr;
    COLORREF Effect::*colorMember = nullptr;
    bool Effect::*flagMember = nullptr;
    BYTE Effect::*boolMember = nullptr;
    CVec Effect::*vecMember = nullptr;
    // Block: writes or reads its lines (under info.key where it has one),
    // compares.
    void (*io)(const SettingInfo& info, Effect&, FILE*, int write) = nullptr;
    bool (*equal)(const Effect&, const Effect&) = nullptr;
    // Any kind: brings read values into range after the declared range has.
    void (*keepInRange)(Effect&) = nullptr;

    // Reading keeps values in lo..hi instead of the dialog's range.
    constexpr SettingDecl Accept(double lo, double hi) const
    {
        SettingDecl copy = *this;
        copy.info.acceptMin = lo;
        copy.info.acceptMax = hi;
        return copy;
    }
    constexpr SettingDecl Format(const char* valueFormat) const
    {
        SettingDecl copy = *this;
        copy.format = valueFormat;
        return copy;
    }
    constexpr SettingDecl Optional() const
    {
        SettingDecl copy = *this;
        copy.info.optional = true;
        return copy;
    }
    // After reading has kept the value in its range, keep brings the
    // effect's related settings into line with it.
    constexpr SettingDecl KeepWith(void (*keep)(Effect&)) const
    {
        SettingDecl copy = *this;
        copy.keepInRange = keep;
        return copy;
    }
};

// The declarations, one function per kind.
namespace setting {

constexpr SettingInfo Ranged(const char* key, SettingKind kind, double min, double max, const char* label)
{
    return {key, kind, true, min, max, min, max, label, false};
}

// An int kept in min..max (a slider's range, or an enumeration's first and
// last value).
template <class Effect>
constexpr SettingDecl<Effect> Int(const char* key, int Effect::*member, int min, int max, const char* label = nullptr)
{
    SettingDecl<Effect> decl{Ranged(key, SettingKind::Int, min, max, label)};
    decl.intMember = member;
    return decl;
}

// An int any value of which is sound.
template <class Effect>
constexpr SettingDecl<Effect> Int(const char* key, int Effect::*member)
{
    SettingDecl<Effect> decl{{key, SettingKind::Int}};
    decl.intMember = member;
    return decl;
}

template <class Effect>
constexpr SettingDecl<Effect> Real(const char* key, double Effect::*member, double min, double max,
                                   const char* label = nullptr)
{
    SettingDecl<Effect> decl{Ranged(key, SettingKind::Real, min, max, label)};
    decl.realMember = member;
    return decl;
}

template <class Effect>
constexpr SettingDecl<Effect> Color(const char* key, COLORREF Effect::*member)
{
    SettingDecl<Effect> decl{{key, SettingKind::Color}};
    decl.colorMember = member;
    return decl;
}

template <class Effect>
constexpr SettingDecl<Effect> Flag(const char* key, bool Effect::*member)
{
    SettingDecl<Effect> decl{{key, SettingKind::Flag}};
    decl.flagMember = member;
    return decl;
}

template <class Effect>
constexpr SettingDecl<Effect> Bool(const char* key, BYTE Effect::*member)
{
    SettingDecl<Effect> decl{{key, SettingKind::Bool}};
    decl.boolMember = member;
    return decl;
}

// A point; with a range, its x and y are kept in min..max (z as it is).
template <class Effect>
constexpr SettingDecl<Effect> Vec(const char* key, CVec Effect::*member)
{
    SettingDecl<Effect> decl{{key, SettingKind::Vec}};
    decl.vecMember = member;
    return decl;
}
template <class Effect>
constexpr SettingDecl<Effect> Vec(const char* key, CVec Effect::*member, double min, double max)
{
    SettingDecl<Effect> decl{Ranged(key, SettingKind::Vec, min, max, nullptr)};
    decl.vecMember = member;
    return decl;
}

// A block of lines written and read by the given functions: for records such
// as CBkg or CHsvColor, and for lines that follow a pattern of their own.
template <class Effect>
constexpr SettingDecl<Effect> Block(const char* key, void (*io)(const SettingInfo&, Effect&, FILE*, int),
                                    bool (*equal)(const Effect&, const Effect&), void (*keepInRange)(Effect&) = nullptr)
{
    SettingDecl<Effect> decl{{key, SettingKind::Block}};
    decl.io = io;
    decl.equal = equal;
    decl.keepInRange = keepInRange;
    return decl;
}

// A text field (a char array member); reading never overruns it.
template <auto Member, class Effect>
constexpr SettingDecl<Effect> Text(const char* key)
{
    return Block<Effect>(
        key,
        [](const SettingInfo& info, Effect& e, FILE* file, int write) {
            ParamIOString(file, info.key, e.*Member, write, sizeof(e.*Member));
        },
        [](const Effect& a, const Effect& b) { return std::strcmp(a.*Member, b.*Member) == 0; });
}

// An array of colours on one line.
template <auto Member, class Effect>
constexpr SettingDecl<Effect> Colors(const char* key)
{
    return Block<Effect>(
        key,
        [](const SettingInfo& info, Effect& e, FILE* file, int write) {
            ParamIOColorArray(file, info.key, e.*Member, sizeof(e.*Member), write);
        },
        [](const Effect& a, const Effect& b) { return std::memcmp(a.*Member, b.*Member, sizeof(a.*Member)) == 0; });
}

// A member record with its own ParamIO(file, write) (which keeps what it
// reads sound) and operator==; keepInRange narrows it further for an effect
// that needs less than the record allows.
template <auto Member, class Effect>
constexpr SettingDecl<Effect> Record(void (*keepInRange)(Effect&) = nullptr)
{
    return Block<Effect>(
        nullptr, [](const SettingInfo&, Effect& e, FILE* file, int write) { (e.*Member).ParamIO(file, write); },
        [](const Effect& a, const Effect& b) { return a.*Member == b.*Member; }, keepInRange);
}

}  // namespace setting

namespace settings_detail {

// Real lines and their equality in the declaration's format.
void WriteReal(FILE* file, const char* key, double value, const char* format);
bool SameReal(double a, double b, const char* format);
// NaN becomes min.
double KeepRealInRange(double value, double min, double max);
// NaN becomes 0; every other value stays.
double KeepRealFinite(double value);
int KeepIntInRange(int value, double min, double max);

template <class Effect>
void ReadWriteOne(const SettingDecl<Effect>& decl, Effect& e, FILE* file, int write)
{
    const char* key = decl.info.key;
    switch (decl.info.kind) {
    case SettingKind::Int:
        ParamIOInt(file, key, &(e.*decl.intMember), write);
        break;
    case SettingKind::Real:
        if (write && decl.format)
            WriteReal(file, key, e.*decl.realMember, decl.format);
        else
            ParamIODouble(file, key, &(e.*decl.realMember), write);
        break;
    case SettingKind::Color:
        ParamIOColor(file, key, &(e.*decl.colorMember), write);
        break;
    case SettingKind::Flag: {
        BYTE flag = (e.*decl.flagMember) ? 1 : 0;
        ParamIOBool(file, key, &flag, write);
        e.*decl.flagMember = flag != 0;
        break;
    }
    case SettingKind::Bool:
        ParamIOBool(file, key, &(e.*decl.boolMember), write);
        break;
    case SettingKind::Vec:
        ParamIOVec(file, key, &(e.*decl.vecMember), write);
        break;
    case SettingKind::Block:
        decl.io(decl.info, e, file, write);
        break;
    }
}

template <class Effect>
void KeepOneInRange(const SettingDecl<Effect>& decl, Effect& e)
{
    const SettingInfo& info = decl.info;
    switch (info.kind) {
    case SettingKind::Int:
        if (info.ranged)
            e.*decl.intMember = KeepIntInRange(e.*decl.intMember, info.acceptMin, info.acceptMax);
        break;
    case SettingKind::Real:
        e.*decl.realMember = info.ranged ? KeepRealInRange(e.*decl.realMember, info.acceptMin, info.acceptMax)
                                         : KeepRealFinite(e.*decl.realMember);
        break;
    case SettingKind::Vec:
        if (info.ranged) {
            CVec& v = e.*decl.vecMember;
            v.x = KeepRealInRange(v.x, info.acceptMin, info.acceptMax);
            v.y = KeepRealInRange(v.y, info.acceptMin, info.acceptMax);
        }
        break;
    default:
        break;
    }
    if (decl.keepInRange)
        decl.keepInRange(e);
}

template <class Effect>
bool SameOne(const SettingDecl<Effect>& decl, const Effect& a, const Effect& b)
{
    switch (decl.info.kind) {
    case SettingKind::Int:
        return a.*decl.intMember == b.*decl.intMember;
    case SettingKind::Real:
        return SameReal(a.*decl.realMember, b.*decl.realMember, decl.format);
    case SettingKind::Color:
        return a.*decl.colorMember == b.*decl.colorMember;
    case SettingKind::Flag:
        return a.*decl.flagMember == b.*decl.flagMember;
    case SettingKind::Bool:
        return (a.*decl.boolMember != 0) == (b.*decl.boolMember != 0);
    case SettingKind::Vec:
        return IsEqualVecParam(a.*decl.vecMember, b.*decl.vecMember);
    case SettingKind::Block:
        return decl.equal(a, b);
    }
    return false;
}

}  // namespace settings_detail

// The whole table at work.
template <class Effect>
struct EffectSettings {
    // A class without a table (a test's stand-in) has no settings.
    static constexpr std::span<const SettingDecl<Effect>> Table()
    {
        if constexpr (requires { Effect::kSettings; })
            return Effect::kSettings;
        else
            return {};
    }
    static constexpr int Count() { return static_cast<int>(Table().size()); }

    // Writes every line, or reads them and brings the values into range.
    static void ReadWrite(Effect& e, FILE* file, int write)
    {
        for (const SettingDecl<Effect>& decl : Table()) {
            if (!write && decl.info.optional && !NextParamLineHasKey(file, decl.info.key))
                continue;
            settings_detail::ReadWriteOne(decl, e, file, write);
        }
        if (!write)
            KeepInRange(e);
    }

    static void KeepInRange(Effect& e)
    {
        for (const SettingDecl<Effect>& decl : Table())
            settings_detail::KeepOneInRange(decl, e);
    }

    static bool Equal(const Effect& a, const Effect& b)
    {
        for (const SettingDecl<Effect>& decl : Table())
            if (!settings_detail::SameOne(decl, a, b))
                return false;
        return true;
    }

    template <class T>
    static const SettingDecl<Effect>* Find(T Effect::*member)
    {
        for (const SettingDecl<Effect>& decl : Table()) {
            if constexpr (std::is_same_v<T, int>) {
                if (decl.intMember == member)
                    return &decl;
            } else if constexpr (std::is_same_v<T, double>) {
                if (decl.realMember == member)
                    return &decl;
            }
        }
        return nullptr;
    }

    // The setting's value kept in its accepted range: what Apply uses where a
    // value set in code could break a divisor, a bound or a loop step.
    static int Accepted(const Effect& e, int Effect::*member)
    {
        const SettingDecl<Effect>* decl = Find(member);
        return decl && decl->info.ranged ? settings_detail::KeepIntInRange(e.*member, decl->info.acceptMin,
                                                                           decl->info.acceptMax)
                                         : e.*member;
    }
    static double Accepted(const Effect& e, double Effect::*member)
    {
        const SettingDecl<Effect>* decl = Find(member);
        return decl && decl->info.ranged ? settings_detail::KeepRealInRange(e.*member, decl->info.acceptMin,
                                                                            decl->info.acceptMax)
                                         : e.*member;
    }

    // Sets an Int or Real setting as it stands, outside its range too (what
    // code may do; reading a preset keeps it in range).
    static void SetValue(Effect& e, int index, double value)
    {
        const SettingDecl<Effect>& decl = Table()[index];
        if (decl.info.kind == SettingKind::Int)
            e.*decl.intMember = static_cast<int>(value);
        else if (decl.info.kind == SettingKind::Real)
            e.*decl.realMember = value;
    }

    // The value of an Int, Real, Flag or Bool setting as a real; 0 otherwise.
    static double Value(const Effect& e, int index)
    {
        const SettingDecl<Effect>& decl = Table()[index];
        switch (decl.info.kind) {
        case SettingKind::Int:
            return e.*decl.intMember;
        case SettingKind::Real:
            return e.*decl.realMember;
        case SettingKind::Flag:
            return (e.*decl.flagMember) ? 1.0 : 0.0;
        case SettingKind::Bool:
            return e.*decl.boolMember;
        default:
            return 0.0;
        }
    }
};
