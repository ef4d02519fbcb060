// Progress and stop: the values that every long piece of work shares with
// the user-interface thread. They are polled, never waited on.
#pragma once

#include <atomic>

// The stop flag. There is one stop for the worker's render, raised by Esc
// and polled by every effect loop through bAbort. A preview renders on the
// user-interface thread while the worker may be running, and clears its
// stop before and after: with one shared flag it could clear the worker's
// Esc. So bAbort names the worker's stop on every thread except one where
// a CPreviewStop is open: there it names that preview's own stop, which
// nothing else reads or writes. Effects keep polling and raising bAbort.
class CStopFlag {
public:
    CStopFlag() = default;
    CStopFlag(const CStopFlag&) = delete;
    CStopFlag& operator=(const CStopFlag&) = delete;

    int load() const { return Current().load(); }
    void store(int value) { Current().store(value); }
    operator int() const { return load(); }
    CStopFlag& operator=(int value)
    {
        store(value);
        return *this;
    }

    // The stop this thread sees: its open preview's, else the worker's.
    static std::atomic<int>& Current() { return tPreviewStop ? *tPreviewStop : sWorkerStop; }

private:
    friend class CPreviewStop;
    friend class CBorrowedStop;
    static std::atomic<int> sWorkerStop;
    static constinit thread_local std::atomic<int>* tPreviewStop;
};

extern CStopFlag bAbort;

// While open, bAbort on this thread is a stop of its own, lowered at first;
// closing it brings back what the thread saw before. Scopes nest.
class CPreviewStop {
public:
    CPreviewStop() : m_pOuter(CStopFlag::tPreviewStop) { CStopFlag::tPreviewStop = &m_Stop; }
    ~CPreviewStop() { CStopFlag::tPreviewStop = m_pOuter; }
    CPreviewStop(const CPreviewStop&) = delete;
    CPreviewStop& operator=(const CPreviewStop&) = delete;

private:
    std::atomic<int> m_Stop{0};
    std::atomic<int>* m_pOuter;
};

// While open, bAbort on this thread names the stop given, which belongs to
// another thread: a band of that thread's pass run on a pool thread sees
// the same stop as the thread that handed it out.
class CBorrowedStop {
public:
    explicit CBorrowedStop(std::atomic<int>& stop) : m_pOuter(CStopFlag::tPreviewStop)
    {
        CStopFlag::tPreviewStop = &stop;
    }
    ~CBorrowedStop() { CStopFlag::tPreviewStop = m_pOuter; }
    CBorrowedStop(const CBorrowedStop&) = delete;
    CBorrowedStop& operator=(const CBorrowedStop&) = delete;

private:
    std::atomic<int>* m_pOuter;
};

// The progress value type effects report into (null in previews).
using ProgressValue = std::atomic<int>;

// Maps percent of one phase into lo..hi of *value and, when text is given,
// shows it as the status text. A null value does nothing.
void SetPercent(ProgressValue* value, int lo, int hi, int percent, const char* text = nullptr);

// Shows a phase text in the status bar (its first 40 characters).
void SetStatusText(const char* text);
