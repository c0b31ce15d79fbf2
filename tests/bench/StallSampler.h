// Where the window's thread is when it stops answering: the heartbeat notes
// each beat; a watcher thread that sees no beat for BENCH_STALL_TRACE ms
// (unset: the sampler is off) interrupts the window's thread and prints its
// stack to stderr, then again every further BENCH_STALL_TRACE ms of the same
// stall. Frames are printed as object+offset with the nearest symbol; for
// file and line: addr2line -f -C -e <object> <offset>.
#pragma once

#include <dlfcn.h>
#include <execinfo.h>
#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

class StallSampler
{
public:
    using Clock = std::chrono::steady_clock;

    // Made on the window's thread.
    StallSampler() : m_window(pthread_self())
    {
        const char* value = std::getenv("BENCH_STALL_TRACE");
        m_thresholdMs = value ? std::atoi(value) : 0;
        if (m_thresholdMs <= 0)
            return;
        // backtrace loads what it needs on its first call: not inside the handler.
        backtrace(s_frames, kFrames);
        struct sigaction action = {};
        action.sa_handler = &StallSampler::Sample;
        action.sa_flags = SA_RESTART;
        sigemptyset(&action.sa_mask);
        sigaction(SIGUSR2, &action, nullptr);
        Beat();
        m_watcher = std::thread([this] { Watch(); });
    }
    ~StallSampler()
    {
        m_stop = true;
        if (m_watcher.joinable())
            m_watcher.join();
    }
    void Beat() { m_lastBeat = Clock::now().time_since_epoch().count(); }

private:
    static constexpr int kFrames = 48;
    static inline void* s_frames[kFrames];
    static inline std::atomic<int> s_count{-1};

    static void Sample(int) { s_count = backtrace(s_frames, kFrames); }
    void Watch()
    {
        using namespace std::chrono;
        const Clock::duration threshold = milliseconds(m_thresholdMs);
        Clock::rep sampledAt = 0;
        while (!m_stop)
        {
            std::this_thread::sleep_for(milliseconds(2));
            const Clock::rep now = Clock::now().time_since_epoch().count();
            const Clock::rep last = m_lastBeat;
            // Within one stall, the next sample after another threshold.
            const Clock::rep since = std::max(last, sampledAt);
            if (Clock::duration(now - since) < threshold)
                continue;
            sampledAt = now;
            s_count = -1;
            pthread_kill(m_window, SIGUSR2);
            for (int i = 0; i < 200 && s_count < 0; ++i)
                std::this_thread::sleep_for(microseconds(100));
            Print(duration_cast<milliseconds>(Clock::duration(now - last)).count());
        }
    }
    static void Print(long long gapMs)
    {
        std::fprintf(stderr, "--- window's thread, %lld ms without a beat:\n", gapMs);
        for (int i = 2; i < s_count; ++i)
        {
            Dl_info info{};
            if (dladdr(s_frames[i], &info) && info.dli_fname)
                std::fprintf(stderr, "  %s+%#lx %s\n", info.dli_fname,
                             static_cast<unsigned long>(static_cast<char*>(s_frames[i]) -
                                                        static_cast<char*>(info.dli_fbase)) -
                                 1,
                             info.dli_sname ? info.dli_sname : "");
            else
                std::fprintf(stderr, "  %p\n", s_frames[i]);
        }
        std::fflush(stderr);
    }

    pthread_t m_window;
    int m_thresholdMs = 0;
    std::atomic<Clock::rep> m_lastBeat{0};
    std::atomic<bool> m_stop{false};
    std::thread m_watcher;
};
