// Settings set in code far outside their ranges: presets and dialogs keep
// values in range, but code may set any value, and Apply reads every ranged
// setting through its accepted range, so each such value still renders, in
// about the time the value at the range's end takes, with no overflow (the
// sanitizer build runs this) and no message.
#include <gtest/gtest.h>

#include <cstdio>
#include <limits>
#include <string>
#include <vector>

#include "imaging/DADC.h"
#include "imaging/Random.h"
#include "support/EffectCatalogueSupport.h"
#include "support/EffectTestSupport.h"
#include "support/PhotoLike.h"

namespace {

std::vector<double> ValuesFarOutside(SettingKind kind)
{
    if (kind == SettingKind::Int)
        return {std::numeric_limits<int>::min(), std::numeric_limits<int>::max()};
    return {-2147483648.0, 2147483648.0, -1e308, 1e308, std::numeric_limits<double>::quiet_NaN()};
}

class SettingsSetInCode : public EachEffect {};

}  // namespace

TEST_P(SettingsSetInCode, FarOutsideTheirRangesStillRender)
{
    CDADC picture(SIZE(64, 48));
    PaintPhotoLike(picture);
    const std::unique_ptr<CFilter> probe = MakeDefaultEffect(GetParam());
    for (int i = 0; i < probe->GetSettingCount(); ++i) {
        const SettingInfo info = probe->GetSettingInfo(i);
        if (!info.ranged || (info.kind != SettingKind::Int && info.kind != SettingKind::Real))
            continue;
        for (double value : ValuesFarOutside(info.kind)) {
            char trace[80];
            std::snprintf(trace, sizeof trace, "%s=%g", info.key, value);
            SCOPED_TRACE(trace);
            const std::unique_ptr<CFilter> effect = MakeDefaultEffect(GetParam());
            effect->SetSettingValue(i, value);
            SeedRandom(7);
            EXPECT_TRUE(AppliedEffect(*effect, picture, 2).ok);
            bAbort = 0;
        }
    }
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

INSTANTIATE_TEST_SUITE_P(Built, SettingsSetInCode, ::testing::ValuesIn(BuiltEffectTypes()), EffectTestName);
