// The main window's recognition runs on a worker: a road step that may start
// one (NEXT on page 2, a timer that re-recognises after a job, a save) waits,
// the window answering, until it has reported and its outcome is shown.
#pragma once

#include "app/CUpdaterDlg.h"
#include "tests/support/AwaitRunReport.h"

#include <gtest/gtest.h>

inline void AwaitRecognition(CUpdaterDlg& main)
{
    EXPECT_TRUE(AwaitRunReport([&main] { return !main.m_recognitionPage.IsRecognizing(); }))
        << "the recognition did not report";
}
