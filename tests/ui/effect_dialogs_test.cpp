// The dialog of every effect: the table's rows, and every dialog that is
// built opened from its filter spec, run once per registered dialog, so
// the test grows by itself as dialogs register.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "engine/EffectTable.h"
#include "engine/FilSpec.h"
#include "engine/FilterFactory.h"
#include "engine/helpers/ForceField.h"
#include "engine/ui/EffectDlg.h"
#include "imaging/DadcPool.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

namespace {

// Collects, in type order, every effect type whose dialog is registered; this list feeds the
// parameterised test below.
std::vector<int> TypesWithDialogs()
{
    std::vector<int> types;
    for (int type = 0; type < kNumEffects; ++type)
        if (IsEffectDlgRegistered(type))
            types.push_back(type);
    return types;
}

// gtest test names may hold only letters, digits and underscores. So every other character of the
// class name is dropped and the type number is appended: class "CSepDlg" for type 102 gives
// "CSepDlg_102".
std::string TestNameOf(const ::testing::TestParamInfo<int>& info)
{
    std::string name;
    for (const char* c = EffectDlgTable[info.param].szClass; *c; ++c)
        if (std::isalnum(static_cast<unsigned char>(*c)))
            name += *c;
    return name + "_" + std::to_string(info.param);
}

// The effect as its dialog's slider pairs hold it: a default outside the
// dialog's range (accepted from presets all the same) stands at the range's
// end while the dialog is open.
std::unique_ptr<CFilter> AsTheDialogHoldsIt(const CFilter& effect)
{
    std::unique_ptr<CFilter> held(effect.Clone());
    for (int i = 0; i < held->GetSettingCount(); ++i) {
        const SettingInfo info = held->GetSettingInfo(i);
        // Only ranged integer and real settings are clamped; every other setting is compared as it
        // stands.
        if (info.ranged && (info.kind == SettingKind::Int || info.kind == SettingKind::Real))
            held->SetSettingValue(i, std::clamp(held->GetSettingValue(i), info.min, info.max));
    }
    return held;
}

void PressF1(QWidget* dialog)
{
    // The key press goes straight to the dialog, which should then ask the help services for its
    // topic.
    QKeyEvent press(QEvent::KeyPress, Qt::Key_F1, Qt::NoModifier);
    QApplication::sendEvent(dialog, &press);
}

}  // namespace

TEST(EffectDlgTable, HasOneRowPerTypeMatchingTheCatalogue)
{
    int clickable = 0;
    for (int type = 0; type < kNumEffects; ++type) {
        const EffectDlgRow& row = EffectDlgTable[type];
        SCOPED_TRACE(row.szClass);
        // The row index and iType must agree, so the table can be indexed by type.
        EXPECT_EQ(row.iType, type);
        EXPECT_EQ(FindEffectDlgRow(type), &row);
        EXPECT_STREQ(row.szEffect, GetFilterNameFromType(type));
        EXPECT_TRUE(row.iPreviewScale == 1 || row.iPreviewScale == 2);
        EXPECT_GT(row.iTemplate, 0);
        EXPECT_GT(std::strlen(row.szCaption), 0u);
        // A row names a help topic exactly when its help kind is kHelpTopic.
        EXPECT_EQ(row.eHelp == kHelpTopic, row.szHelpTopic != nullptr);
        EXPECT_EQ(GetEffectDlgHelpTopic(row), row.szHelpTopic);
        clickable += row.szClickTitle ? 1 : 0;
    }
    // Sixteen rows give their preview a click title.
    EXPECT_EQ(clickable, 16);
    EXPECT_EQ(FindEffectDlgRow(kNoFilterType), nullptr);
    EXPECT_EQ(FindEffectDlgRow(-1), nullptr);

    // One row is spot-checked field by field.
    const EffectDlgRow& sepia = EffectDlgTable[102];
    EXPECT_STREQ(sepia.szClass, "CSepDlg");
    EXPECT_EQ(sepia.iTemplate, 272);
    EXPECT_STREQ(sepia.szCaption, "Sepia Settings");
    EXPECT_EQ(sepia.iPreviewScale, 1);
    EXPECT_STREQ(sepia.szHelpTopic, "HIDD_SEPIA_DLG");
}

class EffectDialog : public ::testing::TestWithParam<int> {};

TEST_P(EffectDialog, OpensFromItsFilterSpecWithTheTablesFrameAndClosesCleanly)
{
    const int type = GetParam();
    const EffectDlgRow& row = EffectDlgTable[type];
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(type, true);
    // A fixed seed lets the test check that cancelling keeps it.
    spec.SetSeed(2024);
    ASSERT_EQ(spec.GetFilterType(), type) << "a dialog without its effect class";
    // These copies are taken before opening; after cancel, the filter, seed and pool counts must
    // be as they were.
    const CFilSpec before = spec;
    const int canvasesBefore = GetDadcPool().CountInUse();
    const int fieldsBefore = GetForceFieldPool().CountInUse();

    bool opened = false;
    WhenModalOpens<CEffectDlg>([&](CEffectDlg* d) {
        opened = true;
        EXPECT_EQ(&d->Row(), &row);
        EXPECT_EQ(d->windowTitle().toStdString(), row.szCaption);
        CPrevControl& preview = d->Preview();
        EXPECT_EQ(preview.IsTwoTimes(), row.iPreviewScale == 2);
        EXPECT_EQ(ItemOf<QLabel>(d, preview.m_iTitleId)->text().toStdString(),
                  row.szClickTitle ? row.szClickTitle : "Preview");
        // The working copy must equal the spec's effect once out-of-range defaults are clamped, as
        // the dialog's sliders hold them.
        EXPECT_TRUE(d->Working().IsEqual(AsTheDialogHoldsIt(*spec.GetFilter()).get()))
            << "the working copy is not the one the dialog was opened with";

        preview.GetFrame()->grab();
        EXPECT_EQ(preview.GetRenderCount(), 1);
        EXPECT_TRUE(preview.GetPicture()) << "the preview did not render";
        SaveScreenshot(d, row.szClass);

        PressF1(d);
        ASSERT_EQ(services.helpTopics.size(), 1u);
        // Rows without a help topic send the contents page.
        EXPECT_EQ(services.helpTopics[0], row.eHelp == kHelpTopic ? row.szHelpTopic : FakeUiServices::kContents);
        d->reject();
    });
    EXPECT_FALSE(spec.DoChangeParamsDlg());
    EXPECT_TRUE(opened);
    EXPECT_TRUE(spec.GetFilter()->IsEqual(before.GetFilter()));
    EXPECT_EQ(spec.GetSeed(), 2024);
    EXPECT_EQ(GetDadcPool().CountInUse(), canvasesBefore) << "a pooled canvas was not given back";
    EXPECT_EQ(GetForceFieldPool().CountInUse(), fieldsBefore) << "a force field was not given back";
    // Pending events run first, so any box they raise is counted.
    QApplication::processEvents();
    // gtest reads the streamed text only when the check fails, that is when at least one message
    // exists.
    EXPECT_TRUE(boxes.messages.empty()) << boxes.messages.front().text;
}

// Instantiates one test per registered type, each named by TestNameOf.
INSTANTIATE_TEST_SUITE_P(Built, EffectDialog, ::testing::ValuesIn(TypesWithDialogs()), TestNameOf);

TEST(EffectDialogs, EveryEffectHasItsDialog)
{
    MessageRecorder boxes;
    // The registry check must return 0 without showing a box. After that, every type must be
    // registered and the count must equal kNumEffects.
    EXPECT_EQ(CheckEffectDlgRegistry(), 0);
    EXPECT_TRUE(boxes.messages.empty());
    for (int type = 0; type < kNumEffects; ++type)
        EXPECT_TRUE(IsEffectDlgRegistered(type)) << EffectDlgTable[type].szClass;
    EXPECT_EQ(CountRegisteredEffectDlgs(), kNumEffects);
}
