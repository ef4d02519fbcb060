/*
 * Holds the command table, the menus and the toolbar as function-local statics built on first use.
 * It answers enabling questions purely from a CCommandState snapshot. IsCommandEnabledBy maps key
 * aliases to their command and finds the table entry. Document and view commands then need an
 * active sequence before their own switch is checked, while application and frame commands have a
 * separate switch. IsRefusedForFullSequence reruns the same rules on a copy that has room left.
 * Prompts and tooltips are cut from each entry's text at its first newline.
 */
#include "app/Commands.h"

#include <algorithm>

#include "app/VaristDoc.h"
#include "app/VaristView.h"

namespace {

using K = QKeySequence;

// Recent-file paths longer than this keep only their last 40 characters, behind an ellipsis.
constexpr size_t kRecentPathChars = 40;

// Each entry holds an id, an owner, a prompt with an optional tooltip after a newline, right-click
// text and shortcut keys. Entries whose prompt and right-click text are both null exist only to
// carry keys. The order here sets the order of the right-click menu.
std::vector<CCommandInfo> MakeCommandTable()
{
    const auto App = CmdOwner::App;
    const auto Frame = CmdOwner::Frame;
    const auto Doc = CmdOwner::Doc;
    const auto View = CmdOwner::View;
    return {
        {ID_OPEN_IMAGE, App, "Import your own image\nOpen image file", nullptr, {K(Qt::CTRL | Qt::Key_O)}},
        {ID_FILE_SAVE, View, "Save the image to a file\nSave image", nullptr, {K(Qt::CTRL | Qt::Key_S)}},
        {ID_FILE_CLOSE, Doc, "Close the image file\nClose", nullptr, {}},
        {ID_SAVE_HALVISTA, View, "Save the image back into the Halvista program", "Save to Halvista", {}},
        {ID_PRINT_SETUP, App, "Setup the printer", nullptr, {}},
        {ID_FILE_PRINT, View, "Print the current image\nPrint image", nullptr, {K(Qt::CTRL | Qt::Key_P)}},
        {ID_APP_EXIT, App, "Quit Varistel\nEnd", nullptr, {}},
        {ID_MRU_FIRST, App, "Reload this image", nullptr, {}},
        {ID_MRU_FIRST + 1, App, "Reload this image", nullptr, {}},
        {ID_MRU_FIRST + 2, App, "Reload this image", nullptr, {}},
        {ID_MRU_LAST, App, "Reload this image", nullptr, {}},
        {ID_EDIT_COPY, View, "Copy the image and put it on the Clipboard\nCopy to clipboard",
         "Copy to clipboard\tCtl-C", {K(Qt::CTRL | Qt::Key_C), K(Qt::CTRL | Qt::Key_Insert)}},
        {ID_COPY_BORDERED, View, "Copy to the clipboard with a colored border", nullptr, {}},
        {ID_EDIT_PASTE, App, "Get clipboard contents and paste into new image\nPaste", nullptr,
         {K(Qt::CTRL | Qt::Key_V), K(Qt::SHIFT | Qt::Key_Insert)}},
        {ID_PASTE_BORDERED, App, "Paste the image in the clipboard with a colored border", nullptr, {}},
        {ID_COPY_PASTE_INTERNAL, View, "Copy and paste within Varistel window\nInternal copy-paste(F10)",
         "Internal Copy/Paste\tF10", {K(Qt::Key_F10), K(Qt::CTRL | Qt::Key_I)}},
        {ID_TO_ORIGINAL, Doc, "Go to original image\nOriginal (O)", "Revert to &Original\tO", {K(Qt::Key_O)}},
        {ID_BACK, Doc, "Go back to the previous image\nBack", nullptr, {}},
        {ID_BACK_KEY, Doc, nullptr, nullptr, {K(Qt::Key_Left)}},
        {ID_FORWARD, Doc, "Go forward to the next image\nForward", nullptr, {K(Qt::CTRL | Qt::Key_Y)}},
        {ID_FORWARD_KEY, Doc, nullptr, nullptr, {K(Qt::Key_Right)}},
        {ID_TO_LAST, Doc, "Go to last image generated\nLast image(L)", "Go to &Last image\tL", {K(Qt::Key_L)}},
        {ID_CHOOSE_EFFECT, Doc, "Change effect to use on original image\nChoose effect(F6, E)",
         "Choose &Effect...\tF6", {K(Qt::Key_F6), K(Qt::Key_E)}},
        {ID_WIZARD, Doc, "Create image with Wizard chosen parameters\nWizard chooses effect(F7)",
         "&Wizard Creates\tF7", {K(Qt::Key_F7), K(Qt::Key_G)}},
        {ID_VARIATIONS, Doc, "Generate a new image using current settings (F8)\nExperiment!(F8)", nullptr,
         {K(Qt::Key_F8)}},
        {ID_VIGNETTE, Doc, "Set mix options to make a vignette\nAutomatic vignette (F11)", nullptr,
         {K(Qt::Key_F11), K(Qt::Key_V)}},
        {ID_OVERVIEW, Doc, "Select image from sequence using overview window\nSelect image", nullptr, {}},
        {ID_MULTIPLE_IMAGES, Doc, "Create a set of images automatically\nMultiple images(F12)", nullptr,
         {K(Qt::Key_F12)}},
        {ID_MAGIC_FRAMER, App, "Create a sequence of framed version of the current image\nMagic Framer(F)", nullptr,
         {K(Qt::Key_F)}},
        {ID_DELETE_IMAGE, Doc, nullptr, "Delete Image...\tDEL", {K(Qt::Key_Delete)}},
        {ID_EFFECT_SETTINGS, Doc, "Change effect settings, F9\nChange effect settings(F9)",
         "Effect &Settings...\tF9", {K(Qt::Key_F9)}},
        {ID_IMAGE_QUALITY, Doc, "Change image quality\nImage Quality", nullptr, {K(Qt::Key_Q)}},
        {ID_IMAGE_PROPERTIES, Doc, "Show the properties of the image\nProperties", "&Image Properties...", {}},
        {ID_VIEW_30, View, "Zoom image out to 30% original size", nullptr, {}},
        {ID_VIEW_50, View, "Sets view size of current image to 50%\nHalf Size", nullptr, {}},
        {ID_VIEW_70, View, "Zoom the image out to 70% of its original size", nullptr, {}},
        {ID_VIEW_NORMAL, View, "Set View Size to normal size\n100%", nullptr,
         {K(Qt::CTRL | Qt::Key_W), K(Qt::CTRL | Qt::ALT | Qt::Key_N)}},
        {ID_ZOOM_IN, View, "Increase size of view of image\nIncrease size", nullptr,
         {K(QKeyCombination(Qt::KeypadModifier, Qt::Key_Plus)), K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Plus))}},
        {ID_ZOOM_OUT, View, "Decrease view of current image\nDecrease size", nullptr,
         {K(QKeyCombination(Qt::KeypadModifier, Qt::Key_Minus)), K(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, Qt::Key_Minus))}},
        {ID_VIEW_TOOLBAR, Frame, "Show or hide the toolbar\nToggle ToolBar", nullptr, {}},
        {ID_WINDOW_CASCADE, Frame, "Arrange windows so they overlap\nCascade Windows", nullptr, {}},
        {ID_WINDOW_TILE, Frame, "Arrange windows as non-overlapping tiles\nTile Windows", nullptr, {}},
        {ID_HELP_CONTENTS, Frame, nullptr, nullptr, {K(Qt::Key_F1)}},
        {ID_PLATFORM_HELP, Frame, nullptr, nullptr, {K(Qt::CTRL | Qt::Key_F1)}},
        {ID_TIP, App, "Displays a Tip of the Day.", nullptr, {}},
        {ID_APP_ABOUT, App, "Display program information, version number and copyright\nVersion info.", nullptr,
         {}},
        {ID_SAVE_VECTORS, Doc, "Save the current image as a vector file", nullptr,
         {K(Qt::SHIFT | Qt::ALT | Qt::Key_V)}},
        {ID_SAVE_PRESET, Doc, "Save the settings of the current image so you can restore them later", nullptr,
         {K(Qt::SHIFT | Qt::ALT | Qt::Key_S)}},
        {ID_LOAD_PRESET, Doc, "Load a previously saved effect", nullptr, {K(Qt::SHIFT | Qt::ALT | Qt::Key_L)}},
        {ID_TWIDDLE, Doc, nullptr, nullptr, {K(Qt::CTRL | Qt::Key_F8)}},
        {ID_PASTE_RESIZED, App, "Paste the image from the clip and resize it...", nullptr, {}},
        {ID_NEW_GRADIENT, App, nullptr, nullptr, {}},
        {ID_OLVEX_OPTIONS, App, nullptr, "OLVEX Options", {}},
        {ID_ADVANCED_SELECTION, Doc, "Change advanced selection settings\nSelection", nullptr, {K(Qt::Key_S)}},
        {ID_INSTALL_PLUGIN, App, nullptr, nullptr, {}},
        {ID_STOP, App, "Stop filtering the image\nSTOP!", nullptr, {K(Qt::Key_Escape)}},
        {ID_UNDO_NOTICE, Frame, nullptr, nullptr, {K(Qt::CTRL | Qt::Key_Z)}},
        {ID_SAVE_LOGS, App, nullptr, nullptr, {K(Qt::CTRL | Qt::Key_L)}},
        {ID_TOGGLE_LOGGING, App, nullptr, nullptr, {K(Qt::CTRL | Qt::Key_J)}},
        {ID_UNUSED_KEY_M, App, nullptr, nullptr, {K(Qt::Key_M)}},
    };
}

// Navigation tests of the document, with n entries and the current index.
bool CanGoBack(const CCommandState& s) { return CNavTests::CanGoBack(!s.IsIdle(), s.iEntries, s.iCurrent); }
bool CanGoForward(const CCommandState& s) { return CNavTests::CanGoForward(!s.IsIdle(), s.iEntries, s.iCurrent); }
bool CanGoToOriginal(const CCommandState& s)
{
    return CNavTests::CanGoToOriginal(!s.IsIdle(), s.iEntries, s.iCurrent);
}
bool CanGoToLast(const CCommandState& s) { return CNavTests::CanGoToLast(!s.IsIdle(), s.iEntries, s.iCurrent); }

// Rules of commands answered by the document or the view, which exist only
// while a sequence window is active.
bool IsSequenceCommandEnabled(int id, const CCommandState& s)
{
    // idle is false while either the worker or a batch run is active.
    const bool idle = s.IsIdle();
    switch (id) {
    case ID_FILE_SAVE:
    case ID_FILE_PRINT:
    case ID_EDIT_COPY:
    case ID_COPY_BORDERED:
    case ID_COPY_PASTE_INTERNAL:
        // Saving, printing and copying need the idle state and a drawing canvas in the view.
        return idle && s.bHasImage;
    case ID_SAVE_HALVISTA:
        // Saving back to Halvista also needs the program to have been started by the host picture
        // program.
        return idle && s.bHasImage && s.bHostStart;
    case ID_FILE_CLOSE:
    case ID_OVERVIEW:
    case ID_IMAGE_QUALITY:
    case ID_LOAD_PRESET:
        return idle;
    case ID_TO_ORIGINAL:
        return CanGoToOriginal(s);
    case ID_BACK:
        return CanGoBack(s);
    case ID_FORWARD:
        return CanGoForward(s);
    case ID_TO_LAST:
        return CanGoToLast(s);
    case ID_CHOOSE_EFFECT:
    case ID_WIZARD:
    case ID_VIGNETTE:
    case ID_MULTIPLE_IMAGES:
    case ID_ADVANCED_SELECTION:
        // These generating commands rest on the document's bCanGenerate test alone and do not look
        // at the idle flag.
        return s.bCanGenerate;
    case ID_VARIATIONS:
    case ID_TWIDDLE:
        // Variations and Twiddle also need a generated entry on show, so with iCurrent 0 (the
        // original) they are off.
        return s.bCanGenerate && s.iCurrent > 0;
    case ID_EFFECT_SETTINGS:
        // Effect settings need at least one generated entry; iEntries 1 means the original alone.
        return s.bCanGenerate && s.iEntries > 1;
    case ID_DELETE_IMAGE:
        // Delete needs a generated entry on show, so the original at index 0 can't be deleted.
        // Because iEntries > 1, the only entry is never removed.
        return s.iEntries > 1 && idle && s.iCurrent > 0;
    case ID_IMAGE_PROPERTIES:
        // Once a sequence is active, Image Properties is always available.
        return true;
    case ID_VIEW_30:
    case ID_VIEW_50:
    case ID_VIEW_70:
    case ID_VIEW_NORMAL:
        // The fixed view sizes need the idle state and a sequence window that is not minimised.
        return s.CanZoom();
    case ID_ZOOM_IN:
        // Zoom In stops at kMaxZoom and Zoom Out at kMinZoom, so each button greys out at its
        // limit.
        return s.CanZoom() && s.iZoom < kMaxZoom;
    case ID_ZOOM_OUT:
        return s.CanZoom() && s.iZoom > kMinZoom;
    case ID_SAVE_VECTORS:
        return s.bVectorEffect && idle && s.iCurrent > 0;
    case ID_SAVE_PRESET:
        return idle && s.iCurrent > 0;
    default:
        // A document or view command missing from this switch stays disabled.
        return false;
    }
}

}  // namespace

const std::vector<CCommandInfo>& CommandTable()
{
    // The table is built on the first call and lives until exit, so pointers returned by
    // FindCommand stay valid.
    static const std::vector<CCommandInfo> table = MakeCommandTable();
    return table;
}

const CCommandInfo* FindCommand(int id)
{
    // Linear search; the first entry with the id wins. Ids outside the table, such as 0, give
    // null.
    for (const CCommandInfo& info : CommandTable())
        if (info.id == id)
            return &info;
    return nullptr;
}

int CommandTarget(int id)
{
    // The Left and Right arrow ids answer as Back and Forward, so their enabling and entry checks
    // follow those commands.
    if (id == ID_BACK_KEY)
        return ID_BACK;
    if (id == ID_FORWARD_KEY)
        return ID_FORWARD;
    return id;
}

bool IsCommandEnabledBy(int id, const CCommandState& s)
{
    id = CommandTarget(id);
    const CCommandInfo* info = FindCommand(id);
    if (!info)
        return false;
    // Document and view commands have no handler without an active sequence, so bHasSequence gates
    // all of them.
    if (info->owner == CmdOwner::Doc || info->owner == CmdOwner::View)
        return s.bHasSequence && IsSequenceCommandEnabled(id, s);
    const bool idle = s.IsIdle();
    switch (id) {
    case ID_OPEN_IMAGE:
    case ID_EDIT_PASTE:
    case ID_PASTE_BORDERED:
    case ID_PASTE_RESIZED:
    case ID_NEW_GRADIENT:
    case ID_INSTALL_PLUGIN:
    case ID_UNDO_NOTICE:
    case ID_SAVE_LOGS:
    case ID_TOGGLE_LOGGING:
        return idle;
    case ID_PRINT_SETUP:
    case ID_MAGIC_FRAMER:
        return idle && s.bHasSequence;
    case ID_APP_EXIT:
        // Exit stays possible during a batch run; only a running worker blocks it.
        return !s.bWorkerRunning;
    case ID_STOP:
        // Stop is the reverse of idle: it is on whenever the worker or a batch run is active.
        return !idle;
    case ID_WINDOW_CASCADE:
    case ID_WINDOW_TILE:
        return s.bAnyWindow;
    case ID_VIEW_TOOLBAR:
    case ID_HELP_CONTENTS:
    case ID_PLATFORM_HELP:
    case ID_TIP:
    case ID_APP_ABOUT:
    case ID_OLVEX_OPTIONS:
        return true;
    case ID_UNUSED_KEY_M:
        return false;
    default:
        // The four recent-file ids map to bMruSet slots 0 to 3. For example, ID_MRU_FIRST + 2
        // reads slot 2, and an empty slot keeps its item disabled.
        if (id >= ID_MRU_FIRST && id <= ID_MRU_LAST)
            return idle && s.bMruSet[id - ID_MRU_FIRST];
        return false;
    }
}

bool AddsAnEntry(int id)
{
    // The id goes through CommandTarget first, so the arrow-key ids count as Back and Forward, and
    // neither of those adds an entry.
    switch (CommandTarget(id)) {
    case ID_CHOOSE_EFFECT:
    case ID_WIZARD:
    case ID_VIGNETTE:
    case ID_MULTIPLE_IMAGES:
    case ID_ADVANCED_SELECTION:
    case ID_VARIATIONS:
    case ID_TWIDDLE:
    case ID_EFFECT_SETTINGS:
        return true;
    default:
        return false;
    }
}

bool IsRefusedForFullSequence(int id, const CCommandState& s)
{
    // Only a command that adds an entry can be refused for lack of room, and only while a sequence
    // is active, idle and holding at least kMaxSequenceEntries entries.
    if (!AddsAnEntry(id) || !s.bHasSequence || !s.IsIdle() || s.iEntries < kMaxSequenceEntries)
        return false;
    // The copy pretends one slot is free and that the document can generate. If the rules then
    // enable the command, only the entry count stood in the way. For example, ID_VARIATIONS with
    // iCurrent 0 stays disabled in the copy too, so it is not reported as refused for a full
    // sequence.
    CCommandState roomy = s;
    roomy.iEntries = kMaxSequenceEntries - 1;
    roomy.bCanGenerate = true;
    return IsCommandEnabledBy(id, roomy);
}

std::string PromptOf(int id)
{
    const CCommandInfo* info = FindCommand(id);
    if (!info || !info->prompt)
        return {};
    // The prompt is the text before the first newline, or the whole text when there is none.
    // 'Close the image file\nClose' gives 'Close the image file'.
    const std::string text = info->prompt;
    return text.substr(0, text.find('\n'));
}

std::string TooltipOf(int id)
{
    const CCommandInfo* info = FindCommand(id);
    if (!info || !info->prompt)
        return {};
    const std::string text = info->prompt;
    const size_t cut = text.find('\n');
    // The tooltip is the text after the first newline, and a prompt without a newline has none.
    // 'Import your own image\nOpen image file' gives 'Open image file'.
    return cut == std::string::npos ? std::string() : text.substr(cut + 1);
}

const std::vector<CPopupMenu>& MainMenuLayout()
{
    // Entries with id 0 and null text are separators. The popup at index 5 is OLVEX, which matches
    // kOlvexMenuPosition. ID_CHOOSE_EFFECT and ID_OVERVIEW each appear in two popups.
    static const std::vector<CPopupMenu> menus = {
        {"&File",
         {{ID_OPEN_IMAGE, "&Open image file...\tCtrl-O"},
          {ID_FILE_SAVE, "&Save image file...\tCtrl-S"},
          {ID_FILE_CLOSE, "Close image file"},
          {ID_SAVE_HALVISTA, "Save the Halvista Image"},
          {0, nullptr},
          {ID_PRINT_SETUP, "Printer Setup..."},
          {ID_FILE_PRINT, "&Print...\tCtrl-P"},
          {0, nullptr},
          {ID_MRU_FIRST, "&1: "},
          {ID_MRU_FIRST + 1, "&2:"},
          {ID_MRU_FIRST + 2, "&3:"},
          {ID_MRU_LAST, "&4"},
          {0, nullptr},
          {ID_APP_EXIT, "E&xit\tAlt-F4"}}},
        {"&Edit",
         {{ID_EDIT_COPY, "&Copy to clipboard\tCtrl+C"},
          {ID_COPY_BORDERED, "Copy Bordered..."},
          {ID_EDIT_PASTE, "&Paste from clipboard\tCtrl+V"},
          {ID_PASTE_BORDERED, "Paste Bordered..."},
          {0, nullptr},
          {ID_COPY_PASTE_INTERNAL, "Copy-Paste &Internal\tF10"}}},
        {"&Sequence",
         {{ID_TO_ORIGINAL, "Revert to &Original\tO"},
          {ID_BACK, "&Back\tLeft Arrow"},
          {ID_FORWARD, "&Forward\tRight Arrow"},
          {ID_TO_LAST, "&Last"},
          {0, nullptr},
          {ID_CHOOSE_EFFECT, "Choose Effect\tF6"},
          {ID_WIZARD, "&Wizard chooses all\tF7"},
          {ID_VARIATIONS, "&Variations on theme\tF8"},
          {ID_VIGNETTE, "Make a Vignette\tF11"},
          {0, nullptr},
          {ID_OVERVIEW, "Sequence &Overview"},
          {ID_MULTIPLE_IMAGES, "Multiple Images...\tF12"},
          {ID_MAGIC_FRAMER, "Magic Framer\t\"F\""},
          {0, nullptr},
          {ID_DELETE_IMAGE, "Delete Image..."}}},
        {"&Properties",
         {{ID_CHOOSE_EFFECT, "Choose &Effect\tF6"},
          {ID_EFFECT_SETTINGS, "Effect &Settings\tF9"},
          {ID_IMAGE_QUALITY, "Image &Quality\tQ"},
          {ID_IMAGE_PROPERTIES, "Image &Properties"}}},
        {"&View",
         {{ID_VIEW_30, "View Size &30%"},
          {ID_VIEW_50, "View Size &50%"},
          {ID_VIEW_70, "View Size &70%"},
          {ID_VIEW_NORMAL, "View Size &Normal\tCtrl-W"},
          {ID_ZOOM_IN, "Zoom &In\tNum+"},
          {ID_ZOOM_OUT, "Zoom &Out\tNum -"},
          {0, nullptr},
          {ID_OVERVIEW, "&Sequence Overview"},
          {0, nullptr},
          {ID_VIEW_TOOLBAR, "&Toolbar"}}},
        {"OLVEX",
         {{ID_SAVE_VECTORS, "Save &vectors...\tShft-Alt-V"},
          {ID_SAVE_PRESET, "Save &preset...\tShft-Alt-S"},
          {ID_LOAD_PRESET, "&Load preset...\tShft-Alt-L"},
          {ID_TWIDDLE, "Twiddle effect...\tCtrl-F8"},
          {ID_PASTE_RESIZED, "Paste &resized..."},
          {ID_NEW_GRADIENT, "&New gradient image..."},
          {ID_OLVEX_OPTIONS, "OLVEX &Options..."},
          {ID_ADVANCED_SELECTION, "&Advanced Selection..."},
          {ID_INSTALL_PLUGIN, "Install as plugin..."}}},
        {"&Window", {{ID_WINDOW_CASCADE, "&Cascade"}, {ID_WINDOW_TILE, "&Tile"}}},
        {"&Help", {{ID_HELP_CONTENTS, "Help\tF1"}, {ID_TIP, "Helpful T&ip..."}, {ID_APP_ABOUT, "&About Varistel"}}},
    };
    return menus;
}

std::vector<CMenuEntry> ContextMenuLayout()
{
    // Built fresh on each call, in table order. Only entries with right-click text are taken,
    // which gives 11 items and no separators.
    std::vector<CMenuEntry> entries;
    for (const CCommandInfo& info : CommandTable())
        if (info.contextText)
            entries.push_back({info.id, info.contextText});
    return entries;
}

const std::vector<int>& ToolbarLayout()
{
    // Each 0 marks a separator between groups of buttons.
    static const std::vector<int> buttons = {
        ID_OPEN_IMAGE, ID_FILE_SAVE, ID_FILE_PRINT, 0,
        ID_EDIT_COPY, ID_EDIT_PASTE, 0,
        ID_CHOOSE_EFFECT, ID_WIZARD, ID_MULTIPLE_IMAGES, ID_MAGIC_FRAMER, ID_VARIATIONS, ID_EFFECT_SETTINGS,
        ID_VIGNETTE, ID_COPY_PASTE_INTERNAL, ID_STOP, 0,
        ID_TO_ORIGINAL, ID_BACK, ID_OVERVIEW, ID_FORWARD, ID_TO_LAST, 0,
        ID_ZOOM_IN, ID_ZOOM_OUT, ID_VIEW_NORMAL, 0,
        ID_IMAGE_QUALITY,
    };
    return buttons;
}

std::string RecentFileMenuText(int pos, const std::string& path)
{
    // An empty path shows '(no file)' without the position number.
    if (path.empty())
        return "(no file)";
    // The length counts bytes. For example, a 50-byte path at position 2 reads '&2: ...' followed
    // by its last 40 bytes, and the ampersand makes the digit the menu mnemonic.
    const std::string shown =
        path.size() > kRecentPathChars ? "..." + path.substr(path.size() - kRecentPathChars) : path;
    return "&" + std::to_string(pos) + ": " + shown;
}
