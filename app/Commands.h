// The command vocabulary of the application: every command id with its
// menu places, keys, toolbar button, prompt and the rule that enables it.
//
// The rules are pure functions of a CCommandState snapshot, so they can be
// checked without windows; the main frame builds the snapshot from the
// application, the active sequence window and its view.
#pragma once

#include <string>
#include <vector>

#include <QKeySequence>

enum CommandId : int {
    ID_UNUSED_KEY_M = 32768,  // the M key: bound, no command
    ID_WIZARD = 32769,
    ID_COPY_PASTE_INTERNAL = 32770,
    ID_OVERVIEW = 32771,
    ID_BACK = 32773,
    ID_FORWARD = 32774,
    ID_VARIATIONS = 32780,
    ID_EFFECT_SETTINGS = 32781,
    ID_OPEN_IMAGE = 32782,
    ID_IMAGE_QUALITY = 32786,
    ID_CHOOSE_EFFECT = 32788,
    ID_STOP = 32792,
    ID_TO_LAST = 32801,
    ID_TO_ORIGINAL = 32803,
    ID_IMAGE_PROPERTIES = 32804,
    ID_ZOOM_IN = 32806,
    ID_ZOOM_OUT = 32807,
    ID_VIEW_50 = 32809,
    ID_VIEW_NORMAL = 32811,
    ID_UNDO_NOTICE = 32814,
    ID_BACK_KEY = 32828,
    ID_FORWARD_KEY = 32829,
    ID_MRU_FIRST = 32839,
    ID_MRU_LAST = 32842,
    ID_VIGNETTE = 32843,
    ID_VIEW_30 = 32850,
    ID_VIEW_70 = 32851,
    ID_MULTIPLE_IMAGES = 32853,
    ID_PASTE_BORDERED = 32855,
    ID_COPY_BORDERED = 32856,
    ID_MAGIC_FRAMER = 32857,
    ID_TWIDDLE = 32861,
    ID_PASTE_RESIZED = 32863,
    ID_DELETE_IMAGE = 32864,
    ID_SAVE_VECTORS = 32865,
    ID_SAVE_PRESET = 32866,
    ID_LOAD_PRESET = 32867,
    ID_SAVE_HALVISTA = 32869,
    ID_OLVEX_OPTIONS = 32870,
    ID_NEW_GRADIENT = 32871,
    ID_INSTALL_PLUGIN = 32872,
    ID_HELP_CONTENTS = 32878,
    ID_SAVE_LOGS = 32879,
    ID_TOGGLE_LOGGING = 32881,
    ID_TIP = 105,
    ID_ADVANCED_SELECTION = 1019,
    ID_FILE_CLOSE = 57602,
    ID_FILE_SAVE = 57603,
    ID_PRINT_SETUP = 57606,
    ID_FILE_PRINT = 57607,
    ID_EDIT_COPY = 57634,
    ID_EDIT_PASTE = 57637,
    ID_WINDOW_CASCADE = 57650,
    ID_WINDOW_TILE = 57651,
    ID_APP_ABOUT = 57664,
    ID_APP_EXIT = 57665,
    ID_PLATFORM_HELP = 57670,
    ID_VIEW_TOOLBAR = 59392,
};

// Who answers a command. Commands of the document and the view have no
// handler while no sequence window is active.
enum class CmdOwner { App, Frame, Doc, View };

struct CCommandInfo {
    int id;
    CmdOwner owner;
    // "prompt\ntooltip" (either part may be missing); null: none.
    const char* prompt;
    // Text in the sequence window's right-click menu; null: not there.
    const char* contextText;
    std::vector<QKeySequence> keys;
};

// Everything the enabling rules look at.
struct CCommandState {
    bool bWorkerRunning = false;
    bool bBatchRunning = false;    // the active sequence's Multiple Images run has images to do
    bool bHasSequence = false;     // a sequence window is active
    bool bHasImage = false;        // its view has a drawing canvas
    bool bCanGenerate = false;     // the active document's test
    int iEntries = 0;              // entries of the sequence, the original included
    int iCurrent = 0;              // index of the entry on show
    bool bFrameShown = false;      // the sequence window is normal or maximised
    int iZoom = 100;
    bool bHostStart = false;       // the host picture program started the program
    bool bVectorEffect = false;    // the current effect writes vector output
    bool bMruSet[4] = {false, false, false, false};
    bool bAnyWindow = false;       // some sequence window is open

    bool IsIdle() const { return !bWorkerRunning && !bBatchRunning; }
    bool CanZoom() const { return IsIdle() && bFrameShown; }
};

// The table of every command, in the order of the command list.
const std::vector<CCommandInfo>& CommandTable();
const CCommandInfo* FindCommand(int id);
// Keys that act as another command (Left and Right as Back and Forward).
int CommandTarget(int id);

// The enabling rule of the command, whatever is built of its action.
bool IsCommandEnabledBy(int id, const CCommandState& state);
// The command adds an entry to the sequence, so a full sequence refuses it.
bool AddsAnEntry(int id);
// The command is refused only because the sequence has no room left.
bool IsRefusedForFullSequence(int id, const CCommandState& state);

// The status-bar prompt and the tooltip of a command ("" when none).
std::string PromptOf(int id);
std::string TooltipOf(int id);

struct CMenuEntry {
    int id;            // 0: a separator
    const char* text;  // the menu text, with its "\t" key hint
};
struct CPopupMenu {
    const char* title;
    std::vector<CMenuEntry> entries;
};
// The main menu, popup by popup, OLVEX included at its place.
const std::vector<CPopupMenu>& MainMenuLayout();
// The main menu position of the OLVEX popup.
constexpr int kOlvexMenuPosition = 5;
// The entries of the sequence window's right-click menu.
std::vector<CMenuEntry> ContextMenuLayout();
// The toolbar's buttons left to right; 0 is a separator.
const std::vector<int>& ToolbarLayout();

// The text of recent-file item pos (1..4) for path; empty: "(no file)".
std::string RecentFileMenuText(int pos, const std::string& path);
