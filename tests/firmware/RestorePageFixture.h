// The FIRMWARE RESTORE page in a stand-in of the main window, off screen, on a
// fake clock: the settings archive in a temporary program folder, the server a
// local HTTP server, the device side the simulated headset and chip bus.
#pragma once

#include "tests/support/host/FirmwarePageHostFake.h"
#include "tests/support/host/RestorePageFixtureOn.h"

class RestorePageFixture : public RestorePageFixtureOn<FirmwarePageHostFake>
{
protected:
    void ShowHost() override
    {
        ASSERT_TRUE(m_main.Create());
        m_main.ShowWindow(SW_SHOW);
    }
};
