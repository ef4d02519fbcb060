// Progress and stop: the values that every long piece of work shares with
// the user-interface thread. They are polled, never waited on.
#pragma once

#include <atomic>

// Raised to stop the work in progress; every effect loop polls it.
extern std::atomic<int> bAbort;

// The progress value type effects report into (null in previews).
using ProgressValue = std::atomic<int>;

// Maps percent of one phase into lo..hi of *value and, when text is given,
// shows it as the status text. A null value does nothing.
void SetPercent(ProgressValue* value, int lo, int hi, int percent, const char* text = nullptr);

// Shows a phase text in the status bar (its first 40 characters).
void SetStatusText(const char* text);
