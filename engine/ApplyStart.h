// What every effect's Apply opens with: the arguments checked (a preview may
// call an effect without going through its filter spec), the quality
// scale, the progress value and the canvases.
//
//   const ApplyStart start(args);
//   if (!start)
//       return false;
#pragma once

#include "engine/FilterArgs.h"
#include "imaging/DADC.h"

struct ApplyStart {
    explicit ApplyStart(CFilterArgs* arguments)
    {
        if (!arguments || !arguments->CheckOK())
            return;
        args = arguments;
        scale = GetAALevel(arguments);
        progress = arguments->piPercent;
        input = arguments->pdcIn;
        filter = arguments->pdcFil;
        size = input->GetSize();
    }

    // False when the arguments cannot be drawn with (after CheckOK's message).
    explicit operator bool() const { return args != nullptr; }

    CFilterArgs* args = nullptr;
    int scale = 1;                      // the filter canvas is scale times the input
    ProgressValue* progress = nullptr;  // null in previews
    CDADC* input = nullptr;
    CDADC* filter = nullptr;
    SIZE size{};                        // the input's size
};
