// The one log writer of the program and the message boxes.
//
// A report has a level: 0 is shown to the user at once (a message box) and
// logged as an error, 1 is kept as the one pending error and shown when the
// current work has ended, anything else only goes to the log file.
//
// Core code never opens a window itself: the boxes go through a
// CMessageSink that the application installs on its user-interface thread.
// A box asked for on any other thread (the worker) becomes the pending error
// instead, so no window is ever made off the user-interface thread.
#pragma once

#include <cstdarg>
#include <mutex>
#include <string>

#include "platform/sys/WinTypes.h"

// The product caption of every message box.
inline constexpr const char* kProductCaption = "Varistel 15.0";

enum class MsgButtons { Ok, YesNo, YesNoCancel };

// Where message boxes go. The application shows real dialogs; tests record.
class CMessageSink {
public:
    virtual ~CMessageSink() = default;
    // Returns IDOK, IDYES, IDNO or IDCANCEL.
    virtual int ShowMessage(const char* text, const char* caption, MsgButtons buttons, unsigned icon) = 0;
};

// Installs the sink (null removes it) and makes the calling thread the one on
// which boxes may be shown. Without a sink, boxes are written to stderr.
void InstallMessageSink(CMessageSink* sink);
CMessageSink* GetMessageSink();
bool IsMessageThread();

class CLogger {
public:
    constexpr CLogger() = default;
    CLogger(const CLogger&) = delete;
    CLogger& operator=(const CLogger&) = delete;

    void Log(int level, const char* format, ...) __attribute__((format(printf, 3, 4)));
    void VLog(int level, const char* format, va_list args);
    void LogLastError(int level, const char* name, const char* format, ...)
        __attribute__((format(printf, 4, 5)));
    void SetToFile(const char* path, bool truncate);
    // Shows the pending level-1 text (if any) and clears it.
    void ShowPendingError();

    bool HasPendingError() const;
    std::string GetPendingError() const;
    // Keeps text as the pending error (a later one replaces it).
    void SetPendingError(const char* text);
    std::string GetLogFile() const;
    // Forgets the log file and the pending error; for tests and shutdown.
    void Reset();

private:
    void WriteEntry(int level, const char* text);

    mutable std::mutex m_Mutex;  // guards every field and the file itself
    char m_szLogFile[256] = {};
    char m_szPendingError[766] = {};
    bool m_bPendingError = false;
    bool m_bOpenFailed = false;
};

extern CLogger gLogger;

int MsgBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int YesNoBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int YesNoCancelBox(const char* format, ...) __attribute__((format(printf, 1, 2)));
int WalertBox(unsigned icon, const char* format, ...) __attribute__((format(printf, 2, 3)));
// Same as WalertBox with the caption of the vector-shape code.
int DxfWalertBox(unsigned icon, const char* format, ...) __attribute__((format(printf, 2, 3)));
void LastErrorBox(const char* caption, const char* format, ...) __attribute__((format(printf, 2, 3)));
void FormatLastError(char* buffer);
