// Texts of the application's string table that more than one window uses.
#pragma once

// Frame title.
inline constexpr const char* kFrameTitle = "Varistel";
// The product and version the about box, the chooser and the log show.
inline constexpr const char* kVersionName = "Varistel V15.4";
// The prompt of the status bar while nothing else is shown.
inline constexpr const char* kIdlePrompt = "For Help, press F1, for Inspiration, press F7";
// What closing, double clicks and the quality command say during a render.
inline constexpr const char* kStillCreatingImage = "Still creating image:\nWait for completion \nor hit ESC or STOP...";
// The width of the status text pane: as many characters as the status text
// holds.
inline constexpr const char* kStatusChars = "0123456789012345678901234567890123456789";
// The single-instance name: lock, local socket and window identity.
inline constexpr const char* kInstanceName = "Varistel 15.0";
