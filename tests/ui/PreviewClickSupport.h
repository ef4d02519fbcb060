// Clicking a settings dialog's preview picture.
#pragma once

#include <gtest/gtest.h>

#include "engine/FilSpec.h"
#include "support/TestSupport.h"
#include "ui/UiTestSupport.h"

// Opens the dialog of its effect at defaults, clicks the preview's
// bottom-right corner and hands the dialog to check; the preview must then
// be drawn again and no message shown.
template <class Dlg, class Check>
void ClickPreviewBottomRight(Check check)
{
    MessageRecorder boxes;
    FakeUiServices services;
    CFilSpec spec;
    spec.SetFilter(Dlg::EffectClass::kType, true);
    Dlg dialog(&spec);
    dialog.show();
    CPrevControl& preview = dialog.Preview();
    EXPECT_EQ(preview.GetTitle(), "Click on image to change center");
    preview.GetFrame()->grab();
    const int renders = preview.GetRenderCount();
    const RECT r = preview.GetPictureRect();
    Press(preview.GetFrame(), QPoint(r.right - 1, r.bottom - 1));
    check(dialog);
    preview.GetFrame()->grab();
    EXPECT_EQ(preview.GetRenderCount(), renders + 1);
    dialog.reject();
    EXPECT_TRUE(boxes.messages.empty());
}
