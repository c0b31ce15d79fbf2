// A clock whose time moves only when a test (or a Sleep call) moves it.
// Installs itself for its lifetime.
//
// It also watches the window's thread: a wait there that lets more than
// WINDOW_SILENCE_LIMIT_MS of its time pass without the windows answering
// (their own loop or the held-message wait running) fails the test, so every
// test on this clock also shows that the window never stops answering.
#pragma once

#include "platform/core/Clock.h"
#include "platform/core/WindowAnswering.h"

#include <gtest/gtest.h>

#include <atomic>
#include <vector>

class FakeClock : public Clock
{
public:
    static constexpr DWORD WINDOW_SILENCE_LIMIT_MS = 100;

    explicit FakeClock(DWORD start = 1000) : m_now(start) { SetClock(this); }
    ~FakeClock() override { SetClock(nullptr); }

    DWORD TickCount() override { return m_now.load(); }
    void SleepFor(DWORD milliseconds) override
    {
        if (OnWindowThread() && !m_answeringWait)
            NoteWindowWait(milliseconds);
        m_now += milliseconds;
    }
    // The whole wait as one pause (so a test sees the waits the program asks
    // for), and the windows answer after it as they would have during it.
    void SleepAnswering(DWORD milliseconds) override
    {
        m_windowWaits.push_back(milliseconds);
        m_answeringWait = true;
        SleepFor(milliseconds);
        m_answeringWait = false;
        KeepWindowAnsweringWhenDue();
    }
    bool IsFake() const override { return true; }

    void Advance(DWORD milliseconds) { m_now += milliseconds; }
    // The Sleeps of the window's thread so far, in order (window's thread only).
    const std::vector<DWORD>& WindowWaits() const { return m_windowWaits; }

private:
    // Window's thread only.
    void NoteWindowWait(DWORD milliseconds)
    {
        const unsigned answers = WindowAnswerCount();
        if (answers != m_answersSeen)
        {
            m_answersSeen = answers;
            m_silent = 0;
        }
        const DWORD before = m_silent;
        m_silent += milliseconds;
        if (before <= WINDOW_SILENCE_LIMIT_MS && m_silent > WINDOW_SILENCE_LIMIT_MS)
            ADD_FAILURE() << "the window's thread waited " << m_silent << " ms or more without answering";
    }

    std::atomic<DWORD> m_now;
    bool m_answeringWait = false; // window's thread only
    std::vector<DWORD> m_windowWaits;
    unsigned m_answersSeen = 0;
    DWORD m_silent = 0;
};
