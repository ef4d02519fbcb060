// Shows the core's message boxes as Qt message boxes on the
// user-interface thread.
#pragma once

#include "imaging/Logger.h"

class QtMessageSink : public CMessageSink {
public:
    int ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon) override;
};
