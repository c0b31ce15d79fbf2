// The FIRMWARE RESTORE page inside a real main window, off screen, on a fake
// clock: the settings archive in a temporary program folder, the server a
// local HTTP server, the device side the simulated headset and chip bus. For
// what only the main window does around the page: the recognition that
// writes the archived settings back after a restore, and the frame's buttons.
#pragma once

#include "app/CUpdaterDlg.h"
#include "res/ResourceIds.h"
#include "tests/support/host/RestorePageFixtureOn.h"

class RestorePageFixture : public RestorePageFixtureOn<CUpdaterDlg>
{
protected:
    void ShowHost() override
    {
        ASSERT_TRUE(m_main.Create(IDD_UPDATER_DIALOG));
        m_main.ShowWindow(SW_SHOW);
        Tick(100); // timer 1 enters the WELCOME page
    }
};
