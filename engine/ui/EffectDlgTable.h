// The settings dialog of every effect type: class, template, caption,
// preview scale, help and the title of a clickable preview. Constant data,
// one row per type in type order; a dialog class registers its maker in its
// own source file (EffectDlg.h), this table says how it looks.
#pragma once

#include "engine/Filter.h"

// What F1 opens in a dialog.
enum eDlgHelp {
    kHelpNone,      // no help handler of the dialog's own
    kHelpContents,  // the help contents
    kHelpDefault,   // left to the platform's default handling
    kHelpTopic,     // the row's topic
};

struct EffectDlgRow {
    int iType;
    const char* szEffect;      // the effect's display name
    const char* szClass;       // the dialog class
    int iTemplate;             // the dialog template id
    const char* szCaption;     // the window title
    int iPreviewScale;         // 1: the preview renders at the thumbnail's size, 2: at twice that
    eDlgHelp eHelp;
    const char* szHelpTopic;   // kHelpTopic only
    const char* szClickTitle;  // null: the preview takes no clicks
};

extern const EffectDlgRow EffectDlgTable[kNumEffects];

// The row of the type; null for a type no effect has.
const EffectDlgRow* FindEffectDlgRow(int type);
// The topic F1 opens: the row's topic, or null for the help contents.
const char* GetEffectDlgHelpTopic(const EffectDlgRow& row);
