#include "imaging/Bands.h"

#include <algorithm>
#include <condition_variable>
#include <deque>
#include <exception>
#include <mutex>
#include <thread>
#include <vector>

namespace {

// Fewer rows than this make no band of their own: waking a thread would
// cost more than the rows.
constexpr int kMinBandRows = 16;
// Bands per thread, so that a thread slowed by others on the machine holds
// up the pass by a small band only.
constexpr int kBandsPerThread = 4;

// True on a thread while it runs a band.
thread_local bool tInBand = false;

class CInBand {
public:
    CInBand() : m_bOuter(tInBand) { tInBand = true; }
    ~CInBand() { tInBand = m_bOuter; }
    CInBand(const CInBand&) = delete;
    CInBand& operator=(const CInBand&) = delete;

private:
    bool m_bOuter;
};

int HardwareThreads() { return std::max(1, static_cast<int>(std::thread::hardware_concurrency())); }

// One call of RunInBands: its bands are handed out in order, and done
// counts those finished.
struct BandJob {
    const BandWork* work = nullptr;
    std::atomic<int>* stop = nullptr;
    int rows = 0;
    int bandRows = 0;
    int bands = 0;
    int next = 0;   // the next band to hand out
    int done = 0;
    std::exception_ptr error;

    int First(int band) const { return band * bandRows; }
    int End(int band) const { return std::min(rows, (band + 1) * bandRows); }
};

class CBandPool {
public:
    ~CBandPool() { StopThreads(); }

    void SetThreads(int threads)
    {
        const std::lock_guard resize(m_ResizeMutex);
        StopThreads();
        m_iThreads = threads > 0 ? threads : HardwareThreads();
        StartThreads();
    }

    int Threads()
    {
        const std::lock_guard resize(m_ResizeMutex);
        EnsureStarted();
        return m_iThreads;
    }

    void Run(BandJob& job, const BandProgress& progress)
    {
        {
            const std::lock_guard lock(m_Mutex);
            m_Jobs.push_back(&job);
        }
        m_Wake.notify_all();
        // The calling thread works on its own bands too, so the job ends
        // even when every pool thread is busy elsewhere.
        int band;
        while ((band = Claim(job)) >= 0) {
            RunBand(job, band);
            Report(job, progress);
        }
        std::unique_lock lock(m_Mutex);
        while (job.done < job.bands) {
            m_BandDone.wait(lock);
            const int done = job.done;
            lock.unlock();
            ReportRows(job, done, progress);
            lock.lock();
        }
        lock.unlock();
        ReportRows(job, job.bands, progress);
    }

private:
    // The pool is made on first use, with one thread per core.
    void EnsureStarted()
    {
        if (m_iThreads == 0) {
            m_iThreads = HardwareThreads();
            StartThreads();
        }
    }

    // The next band of the job for the caller to run, or -1; a job with no
    // bands left leaves the queue.
    int Claim(BandJob& job)
    {
        const std::lock_guard lock(m_Mutex);
        return ClaimLocked(job);
    }

    int ClaimLocked(BandJob& job)
    {
        if (job.next < job.bands)
            return job.next++;
        const auto at = std::find(m_Jobs.begin(), m_Jobs.end(), &job);
        if (at != m_Jobs.end())
            m_Jobs.erase(at);
        return -1;
    }

    void RunBand(BandJob& job, int band)
    {
        try {
            const CInBand inBand;
            const CBorrowedStop stop(*job.stop);
            (*job.work)(job.First(band), job.End(band));
        } catch (...) {
            const std::lock_guard lock(m_Mutex);
            if (!job.error)
                job.error = std::current_exception();
        }
        {
            const std::lock_guard lock(m_Mutex);
            ++job.done;
        }
        m_BandDone.notify_all();
    }

    void Report(BandJob& job, const BandProgress& progress)
    {
        int done;
        {
            const std::lock_guard lock(m_Mutex);
            done = job.done;
        }
        ReportRows(job, done, progress);
    }

    static void ReportRows(const BandJob& job, int bandsDone, const BandProgress& progress)
    {
        if (!progress.value)
            return;
        const int rows = std::min(job.rows, bandsDone * job.bandRows);
        SetPercent(progress.value, progress.lo, progress.hi,
                   static_cast<int>(static_cast<long long>(rows) * 100 / job.rows));
    }

    void Serve()
    {
        std::unique_lock lock(m_Mutex);
        for (;;) {
            m_Wake.wait(lock, [this] { return m_bQuit || !m_Jobs.empty(); });
            if (m_bQuit)
                return;
            BandJob& job = *m_Jobs.front();
            const int band = ClaimLocked(job);
            if (band < 0)
                continue;
            lock.unlock();
            RunBand(job, band);
            lock.lock();
        }
    }

    void StartThreads()
    {
        m_bQuit = false;
        for (int i = 1; i < m_iThreads; ++i)
            m_Workers.emplace_back([this] { Serve(); });
    }

    // Bands still queued are finished by their callers.
    void StopThreads()
    {
        {
            const std::lock_guard lock(m_Mutex);
            m_bQuit = true;
        }
        m_Wake.notify_all();
        for (std::thread& worker : m_Workers)
            worker.join();
        m_Workers.clear();
    }

    std::mutex m_ResizeMutex;  // held while threads are started or stopped
    std::mutex m_Mutex;        // the queue and every job's counts
    std::condition_variable m_Wake;
    std::condition_variable m_BandDone;
    std::deque<BandJob*> m_Jobs;
    std::vector<std::thread> m_Workers;
    int m_iThreads = 0;
    bool m_bQuit = false;
};

CBandPool& Pool()
{
    static CBandPool pool;
    return pool;
}

}  // namespace

void RunInBands(int rows, const BandWork& work, BandProgress progress)
{
    if (rows <= 0)
        return;
    const int threads = tInBand ? 1 : GetBandThreadCount();
    BandJob job;
    job.work = &work;
    job.stop = &CStopFlag::Current();
    job.rows = rows;
    job.bands = std::clamp(rows / kMinBandRows, 1, threads * kBandsPerThread);
    if (threads > 1 && job.bands > 1) {
        job.bandRows = (rows + job.bands - 1) / job.bands;
        job.bands = (rows + job.bandRows - 1) / job.bandRows;
        Pool().Run(job, progress);
        if (job.error)
            std::rethrow_exception(job.error);
        return;
    }
    // One band: the pass as it would run without a pool.
    {
        const CInBand inBand;
        work(0, rows);
    }
    if (progress.value)
        SetPercent(progress.value, progress.lo, progress.hi, 100);
}

void SetBandThreadCount(int threads) { Pool().SetThreads(threads); }

int GetBandThreadCount() { return Pool().Threads(); }
