// The settings lines of a fleck pair ("Fleck_Angle", "Fleck_iType") as one
// declaration of an effect's settings table:
//
//   setting::FleckPair<&CWood::m_Fleck, CWood>(),
#pragma once

#include <cmath>

#include "engine/EffectSettings.h"
#include "imaging/ParamIO.h"

namespace setting {

// Equal when the types match and the angles match as written; an angle read
// as no number becomes 0.
template <auto Member, class Effect>
constexpr SettingDecl<Effect> FleckPair()
{
    return Block<Effect>(
        nullptr, [](const SettingInfo&, Effect& e, FILE* file, int write) { ParamIOFleck(file, &(e.*Member), write); },
        [](const Effect& a, const Effect& b) {
            return (a.*Member).m_iType == (b.*Member).m_iType && IsEqualParam((a.*Member).m_Angle, (b.*Member).m_Angle);
        },
        [](Effect& e) {
            if (!std::isfinite((e.*Member).m_Angle))
                (e.*Member).m_Angle = 0.0;
        });
}

}  // namespace setting
