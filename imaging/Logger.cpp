/*
 * Routes the program's reports and message boxes. Every box goes through ShowBox: it goes to the
 * installed CMessageSink on the thread that installed it, becomes the logger's pending error on
 * any other thread, and is printed to stderr while no sink is installed. CLogger formats a report,
 * shows or keeps it by level, and appends it with a time stamp to its log file, opening and
 * closing the file for each entry under its mutex. The mutex is never held while a box is shown,
 * because a box shown off the message thread takes it again through SetPendingError.
 */
#include "imaging/Logger.h"

#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <thread>

#include "platform/sys/SysInfo.h"

CLogger gLogger;

namespace {

// Atomic because ShowBox reads it on any thread without a lock.
std::atomic<CMessageSink*> gSink{nullptr};
// A thread id is not atomic, so every read and write of gSinkThread takes this lock.
std::mutex gSinkThreadMutex;
// A default id equals no running thread's id, so until InstallMessageSink runs, IsMessageThread is
// false on every thread.
std::thread::id gSinkThread;

// Message boxes format into 520 characters, the logger into 770.
constexpr size_t kBoxTextSize = 520;
constexpr size_t kLogTextSize = 770;

// The answer is the sink's when the sink can be asked; otherwise it is the fixed one at the end.
int ShowBox(const char* text, const char* caption, MsgButtons buttons, unsigned icon)
{
    CMessageSink* sink = gSink.load();
    if (sink && IsMessageThread())
        return sink->ShowMessage(text, caption, buttons, icon);
    if (sink) {
        // Off the user-interface thread no window may open: keep the text and
        // show it when the work has ended, and give the safest answer.
        gLogger.SetPendingError(text);
    } else {
        std::fprintf(stderr, "[%s] %s\n", caption, text);
    }
    // The pending route and the stderr route both answer without asking anyone: IDOK for an Ok
    // box, IDNO for Yes/No and IDCANCEL for Yes/No/Cancel, so a question asked on the worker
    // always takes its negative answer.
    return buttons == MsgButtons::Ok ? IDOK : (buttons == MsgButtons::YesNo ? IDNO : IDCANCEL);
}

// vsnprintf cuts longer text to size - 1 characters and ends it; an encoding failure gives an
// empty text instead of leaving the buffer unset.
void FormatInto(char* out, size_t size, const char* format, va_list args)
{
    const int n = std::vsnprintf(out, size, format, args);
    if (n < 0)
        out[0] = '\0';
}

bool IsKnownIcon(unsigned icon)
{
    return icon == 0 || icon == MB_ICONSTOP || icon == MB_ICONQUESTION || icon == MB_ICONEXCLAMATION ||
           icon == MB_ICONINFORMATION;
}

// name is the box's own name, which the bad-icon text gives.
int VWalertBox(const char* caption, const char* name, unsigned icon, const char* format, va_list args)
{
    // An unknown icon costs two boxes: first one that names the caller and the value, then the
    // real text with the exclamation icon.
    if (!IsKnownIcon(icon)) {
        char bad[kBoxTextSize];
        std::snprintf(bad, sizeof bad, "Bad icon in %s:%u", name, icon);
        ShowBox(bad, caption, MsgButtons::Ok, MB_ICONEXCLAMATION);
        icon = MB_ICONEXCLAMATION;
    }
    char text[kBoxTextSize];
    FormatInto(text, sizeof text, format, args);
    return ShowBox(text, caption, MsgButtons::Ok, icon);
}

}  // namespace

void InstallMessageSink(CMessageSink* sink)
{
    {
        std::lock_guard lock(gSinkThreadMutex);
        // The thread is recorded before the sink is published, so a ShowBox that loads the new
        // sink compares against the thread that installed it.
        gSinkThread = std::this_thread::get_id();
    }
    gSink.store(sink);
}

CMessageSink* GetMessageSink() { return gSink.load(); }

bool IsMessageThread()
{
    std::lock_guard lock(gSinkThreadMutex);
    return gSinkThread == std::this_thread::get_id();
}

void CLogger::Log(int level, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    VLog(level, format, args);
    va_end(args);
}

// The text is formatted once into 770 characters; a level-0 box reformats it into 520 and the
// pending error keeps up to 765, so long reports are cut there but reach the log with up to 769
// characters.
void CLogger::VLog(int level, const char* format, va_list args)
{
    char text[kLogTextSize];
    FormatInto(text, sizeof text, format ? format : "", args);

    // A level-0 report on the worker cannot show its box there; it becomes
    // the pending error like a level-1 report.
    if (level == 0 && GetMessageSink() && !IsMessageThread())
        level = 1;

    // Every level, 0 and 1 included, also ends in the log file; with no sink, a level-0 report is
    // printed to stderr by MsgBox.
    if (level == 0)
        MsgBox("%s", text);
    else if (level == 1)
        SetPendingError(text);
    WriteEntry(level, text);
}

void CLogger::WriteEntry(int level, const char* text)
{
    // Filled only when the open fails, so the report can be made after the lock is released.
    std::string openFailedPath;
    int openErrno = 0;
    {
        std::lock_guard lock(m_Mutex);
        // With no file set, or after one open has failed, entries are dropped silently until Reset
        // clears the failure.
        if (m_szLogFile[0] == '\0' || m_bOpenFailed)
            return;
        // Opened and closed for every entry, so each entry is flushed once this returns and no
        // handle stays open between reports.
        FILE* file = std::fopen(m_szLogFile, "a");
        if (!file) {
            m_bOpenFailed = true;
            openFailedPath = m_szLogFile;
            openErrno = errno;
        } else {
            // Levels 0 and 1 get an ERROR: line before the stamp, which gives day/month/two-digit
            // year and the 24-hour time.
            if (level == 0 || level == 1)
                std::fputs("\nERROR:\n", file);
            std::time_t now = std::time(nullptr);
            std::tm local{};
            localtime_r(&now, &local);
            char date[16], clock[16];
            std::strftime(date, sizeof date, "%d/%m/%y", &local);
            std::strftime(clock, sizeof clock, "%H:%M:%S", &local);
            std::fprintf(file, "[%s %s]:", date, clock);
            std::fputs(text, file);
            const size_t len = std::strlen(text);
            // A text already ending in a newline gets no second one; an empty text still gets one.
            if (len == 0 || text[len - 1] != '\n')
                std::fputc('\n', file);
            std::fclose(file);
            return;
        }
    }
    // Shown outside the lock: the box may log again.
    MsgBox("Could not open log file:%s\nFile error : %s\n", openFailedPath.c_str(), std::strerror(openErrno));
}

void CLogger::LogLastError(int level, const char* name, const char* format, ...)
{
    // The error number is taken before the formatting below runs, so it belongs to the call that
    // failed before this one.
    const int errnum = GetLastErrorNumber();
    char message[kLogTextSize];
    va_list args;
    va_start(args, format);
    FormatInto(message, sizeof message, format, args);
    va_end(args);
    Log(level, "%s %s \n    Errnum=%d, Error=%s\n", name ? name : "", message, errnum, std::strerror(errnum));
}

void CLogger::SetToFile(const char* path, bool truncate)
{
    if (!path) {
        MsgBox("CLogger::SetToFile, no file specified");
        return;
    }
    std::string current = GetLogFile();
    // Only the first path sticks: a second call while a file is set shows a box and keeps the old
    // file.
    if (!current.empty()) {
        MsgBox("CLogger::SetToFile, but <%s> is being used", current.c_str());
        return;
    }
    {
        std::lock_guard lock(m_Mutex);
        // The path is stored before the open is tried, so it stays set if the open fails, and the
        // next entry's failed open is then reported once by WriteEntry. Paths longer than 255
        // characters are cut.
        std::snprintf(m_szLogFile, sizeof m_szLogFile, "%s", path);
    }
    // With truncate an existing file is emptied; otherwise the header line is appended after the
    // earlier entries.
    FILE* file = std::fopen(path, truncate ? "w" : "a");
    if (!file) {
        MsgBox("Non riesco ad aprire il file\n<%s>", path);
        return;
    }
    char when[64] = "";
    std::time_t now = std::time(nullptr);
    std::tm local{};
    // If the local time cannot be had, the header shows an empty date.
    if (localtime_r(&now, &local))
        std::strftime(when, sizeof when, "Date: %d-%m-%Y %H:%M", &local);
    std::fprintf(file, "CLogger::SetToFile (%s) on %s.\n", path, when);
    std::fclose(file);
}

void CLogger::ShowPendingError()
{
    // Taken and cleared under the lock and shown after it is released: on the worker the box calls
    // SetPendingError, which locks again and makes the text pending anew.
    std::string text;
    {
        std::lock_guard lock(m_Mutex);
        if (!m_bPendingError)
            return;
        text = m_szPendingError;
        m_bPendingError = false;
    }
    MsgBox("There was an error:\n%s", text.c_str());
}

bool CLogger::HasPendingError() const
{
    std::lock_guard lock(m_Mutex);
    return m_bPendingError;
}

std::string CLogger::GetPendingError() const
{
    std::lock_guard lock(m_Mutex);
    return m_bPendingError ? m_szPendingError : "";
}

void CLogger::SetPendingError(const char* text)
{
    std::lock_guard lock(m_Mutex);
    // Cut to 765 characters; a null text is kept as empty but still counts as pending.
    std::snprintf(m_szPendingError, sizeof m_szPendingError, "%s", text ? text : "");
    m_bPendingError = true;
}

std::string CLogger::GetLogFile() const
{
    std::lock_guard lock(m_Mutex);
    return m_szLogFile;
}

void CLogger::Reset()
{
    // The message sink and its thread are left as they are.
    std::lock_guard lock(m_Mutex);
    m_szLogFile[0] = '\0';
    m_szPendingError[0] = '\0';
    m_bPendingError = false;
    m_bOpenFailed = false;
}

int MsgBox(const char* format, ...)
{
    char text[kBoxTextSize];
    va_list args;
    va_start(args, format);
    FormatInto(text, sizeof text, format, args);
    va_end(args);
    return ShowBox(text, kProductCaption, MsgButtons::Ok, 0);
}

int YesNoBox(const char* format, ...)
{
    char text[kBoxTextSize];
    va_list args;
    va_start(args, format);
    FormatInto(text, sizeof text, format, args);
    va_end(args);
    // The answer is IDYES or IDNO from the sink, and IDNO whenever the box cannot be shown.
    return ShowBox(text, kProductCaption, MsgButtons::YesNo, MB_ICONQUESTION);
}

int YesNoCancelBox(const char* format, ...)
{
    char text[kBoxTextSize];
    va_list args;
    va_start(args, format);
    FormatInto(text, sizeof text, format, args);
    va_end(args);
    return ShowBox(text, kProductCaption, MsgButtons::YesNoCancel, MB_ICONQUESTION);
}

int WalertBox(unsigned icon, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int answer = VWalertBox(kProductCaption, "WalertBox", icon, format, args);
    va_end(args);
    return answer;
}

int DxfWalertBox(unsigned icon, const char* format, ...)
{
    va_list args;
    va_start(args, format);
    const int answer = VWalertBox("DxfMsg", "DxfWalertBox", icon, format, args);
    va_end(args);
    return answer;
}

void LastErrorBox(const char* caption, const char* format, ...)
{
    const int errnum = GetLastErrorNumber();
    char message[kBoxTextSize];
    va_list args;
    va_start(args, format);
    FormatInto(message, sizeof message, format, args);
    va_end(args);
    char text[kBoxTextSize];
    // The message and the system text for the error number share one 520-character box, so a long
    // message cuts off the error text.
    std::snprintf(text, sizeof text, "%s \n %s", message, std::strerror(errnum));
    ShowBox(text, caption ? caption : kProductCaption, MsgButtons::Ok, MB_ICONINFORMATION);
}

void FormatLastError(char* buffer)
{
    // The caller's buffer must have room for the text and the number; a null buffer is ignored.
    if (buffer)
        std::sprintf(buffer, "Last error was %d", GetLastErrorNumber());
}
