// The command table and its enabling rules, checked on state snapshots.
#include <map>
#include <set>

#include <gtest/gtest.h>

#include "app/Commands.h"
#include "app/Icons.h"

namespace {

// Every command id of the table.
std::vector<int> AllIds()
{
    std::vector<int> ids;
    for (const CCommandInfo& info : CommandTable())
        ids.push_back(info.id);
    return ids;
}

// Asks IsCommandEnabledBy about every id in the table. Comparing whole sets catches a command
// wrongly enabled as well as one wrongly disabled.
std::set<int> EnabledIn(const CCommandState& state)
{
    std::set<int> enabled;
    for (int id : AllIds())
        if (IsCommandEnabledBy(id, state))
            enabled.insert(id);
    return enabled;
}

// One sequence window of n entries showing entry current, nothing running.
CCommandState Sequence(int n, int current)
{
    CCommandState s;
    s.bHasSequence = s.bAnyWindow = s.bHasImage = s.bFrameShown = true;
    // Generation is allowed only below 27 entries; the 27-entry case below relies on this to find
    // the generating commands off.
    s.bCanGenerate = n < 27;
    s.iEntries = n;
    s.iCurrent = current;
    return s;
}

}  // namespace

TEST(AppCommands, WithNoSequenceOnlyTheApplicationsCommandsWork)
{
    // A default-built state stands for no window at all: no sequence, no image, nothing running.
    CCommandState none;
    const std::set<int> expected = {ID_OPEN_IMAGE, ID_EDIT_PASTE, ID_PASTE_BORDERED, ID_PASTE_RESIZED,
                                    ID_NEW_GRADIENT, ID_INSTALL_PLUGIN, ID_UNDO_NOTICE, ID_SAVE_LOGS,
                                    ID_TOGGLE_LOGGING, ID_APP_EXIT, ID_VIEW_TOOLBAR, ID_HELP_CONTENTS,
                                    ID_PLATFORM_HELP, ID_TIP, ID_APP_ABOUT, ID_OLVEX_OPTIONS};
    EXPECT_EQ(EnabledIn(none), expected);

    // Flag i of bMruSet enables ID_MRU_FIRST + i and no other recent-file entry.
    none.bMruSet[1] = true;
    EXPECT_TRUE(IsCommandEnabledBy(ID_MRU_FIRST + 1, none));
    EXPECT_FALSE(IsCommandEnabledBy(ID_MRU_FIRST, none));
}

TEST(AppCommands, DuringARenderOnlyStopAndTheHarmlessCommandsStayEnabled)
{
    CCommandState rendering = Sequence(3, 1);
    rendering.bWorkerRunning = true;
    // The sequence helper would allow generation at 3 entries, so it is switched off by hand, as
    // it is while a render runs.
    rendering.bCanGenerate = false;
    rendering.bMruSet[0] = true;
    const std::set<int> expected = {ID_STOP,     ID_IMAGE_PROPERTIES, ID_OLVEX_OPTIONS, ID_HELP_CONTENTS,
                                    ID_PLATFORM_HELP, ID_TIP,         ID_APP_ABOUT,     ID_VIEW_TOOLBAR,
                                    ID_WINDOW_CASCADE, ID_WINDOW_TILE};
    EXPECT_EQ(EnabledIn(rendering), expected);

    // A Multiple Images run waiting for its next tick is not idle either,
    // but exiting is allowed then.
    CCommandState batch = Sequence(3, 1);
    batch.bBatchRunning = true;
    batch.bCanGenerate = false;
    std::set<int> batchExpected = expected;
    // The batch state differs from the render state only by letting ID_APP_EXIT through.
    batchExpected.insert(ID_APP_EXIT);
    EXPECT_EQ(EnabledIn(batch), batchExpected);
}

TEST(AppCommands, NavigationAndGenerationFollowTheEntriesOfTheSequence)
{
    struct Case {
        int n, current;
        std::map<int, bool> enabled;
    };
    // One entry at 0 has nowhere to navigate and no effect to vary or edit, yet it can still
    // generate and close. At 3 entries, current 2 is the last entry, so Forward and To Last are
    // off; current 1 can go either way. At 27 entries generation stops but Back still works.
    const Case cases[] = {
        {1, 0,
         {{ID_BACK, false}, {ID_FORWARD, false}, {ID_TO_LAST, false}, {ID_TO_ORIGINAL, false},
          {ID_CHOOSE_EFFECT, true}, {ID_WIZARD, true}, {ID_VARIATIONS, false}, {ID_TWIDDLE, false},
          {ID_EFFECT_SETTINGS, false}, {ID_DELETE_IMAGE, false}, {ID_SAVE_PRESET, false}, {ID_FILE_CLOSE, true},
          {ID_FILE_SAVE, true}, {ID_MAGIC_FRAMER, true}, {ID_ZOOM_IN, true}}},
        {3, 2,
         {{ID_BACK, true}, {ID_BACK_KEY, true}, {ID_FORWARD, false}, {ID_FORWARD_KEY, false},
          {ID_TO_LAST, false}, {ID_TO_ORIGINAL, true}, {ID_VARIATIONS, true}, {ID_EFFECT_SETTINGS, true},
          {ID_DELETE_IMAGE, true}}},
        {3, 1, {{ID_FORWARD, true}, {ID_FORWARD_KEY, true}, {ID_TO_LAST, true}, {ID_BACK, true}}},
        {27, 5, {{ID_WIZARD, false}, {ID_VARIATIONS, false}, {ID_EFFECT_SETTINGS, false}, {ID_BACK, true}}},
    };
    // Each case checks only the ids it lists; the failure message names the case and the id.
    for (const Case& c : cases) {
        for (const auto& [id, expected] : c.enabled)
            EXPECT_EQ(IsCommandEnabledBy(id, Sequence(c.n, c.current)), expected)
                << "n=" << c.n << " current=" << c.current << " id=" << id;
    }
}

TEST(AppCommands, ZoomNeedsAShownWindowAndStaysWithin5And500)
{
    CCommandState s = Sequence(1, 0);
    // Zoom In is off at 500 and Zoom Out at 5, so each limit blocks only the step past it.
    s.iZoom = 500;
    EXPECT_FALSE(IsCommandEnabledBy(ID_ZOOM_IN, s));
    EXPECT_TRUE(IsCommandEnabledBy(ID_ZOOM_OUT, s));
    s.iZoom = 5;
    EXPECT_TRUE(IsCommandEnabledBy(ID_ZOOM_IN, s));
    EXPECT_FALSE(IsCommandEnabledBy(ID_ZOOM_OUT, s));
    s.bFrameShown = false;  // minimised
    for (int id : {ID_ZOOM_IN, ID_VIEW_30, ID_VIEW_50, ID_VIEW_70, ID_VIEW_NORMAL})
        EXPECT_FALSE(IsCommandEnabledBy(id, s)) << id;

    // Saving vectors needs a vector effect; the Halvista save also needs bHostStart, so each flag
    // is switched on in turn.
    CCommandState vector = Sequence(2, 1);
    EXPECT_FALSE(IsCommandEnabledBy(ID_SAVE_VECTORS, vector));
    vector.bVectorEffect = true;
    EXPECT_TRUE(IsCommandEnabledBy(ID_SAVE_VECTORS, vector));
    EXPECT_FALSE(IsCommandEnabledBy(ID_SAVE_HALVISTA, vector));
    vector.bHostStart = true;
    EXPECT_TRUE(IsCommandEnabledBy(ID_SAVE_HALVISTA, vector));
}

TEST(AppCommands, MenusButtonsAndKeysAreConsistent)
{
    const std::vector<int> ids = AllIds();
    const std::set<int> known(ids.begin(), ids.end());
    for (const CPopupMenu& popup : MainMenuLayout()) {
        for (const CMenuEntry& entry : popup.entries) {
            // Entries with id 0 are skipped; every other menu entry must name a command of the
            // table.
            if (entry.id != 0) {
                EXPECT_TRUE(known.count(entry.id)) << popup.title << " " << entry.text;
            }
        }
    }
    EXPECT_STREQ(MainMenuLayout()[kOlvexMenuPosition].title, "OLVEX");

    int buttons = 0;
    // Toolbar ids of 0 are skipped and not counted; the remaining 23 buttons each need an icon and
    // at least a tooltip or a status-bar prompt.
    for (int id : ToolbarLayout()) {
        if (id == 0)
            continue;
        ++buttons;
        EXPECT_TRUE(known.count(id)) << id;
        EXPECT_FALSE(MakeToolbarIcon(id).isNull()) << id;
        EXPECT_FALSE(TooltipOf(id).empty() && PromptOf(id).empty()) << id;
    }
    EXPECT_EQ(buttons, 23);

    // A key bound twice would fire neither command.
    std::map<QKeySequence, int> owners;
    // emplace returns false when the key already has an owner, and the message then names both
    // commands.
    for (const CCommandInfo& info : CommandTable())
        for (const QKeySequence& key : info.keys)
            EXPECT_TRUE(owners.emplace(key, info.id).second)
                << key.toString().toStdString() << " is bound to " << owners[key] << " and " << info.id;

    EXPECT_EQ(PromptOf(ID_WIZARD), "Create image with Wizard chosen parameters");
    EXPECT_EQ(TooltipOf(ID_WIZARD), "Wizard chooses effect(F7)");
    // The context menu layout must hold exactly 11 items.
    EXPECT_EQ(ContextMenuLayout().size(), 11u);
}
