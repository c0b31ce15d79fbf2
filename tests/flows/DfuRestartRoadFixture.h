// The products that restart from their run mode into DFU mode for an update
// (0x6020, 0x6022, 0x6024) on the FIRMWARE UPDATE page of the real main
// window: the headset in run mode on its vendor interface, and in DFU mode
// under its DFU-mode id on USB and as a chip behind the library.
#pragma once

#include "flashing/DfuDeviceLoop.h"
#include "tests/flows/FlashingFamiliesRoadFixture.h"
#include "tests/support/ChipPlayback.h"

#include <cstdio>
#include <string>

class DfuRestartRoadFixture : public FlashingFamiliesRoadFixture
{
public:
    static constexpr BYTE CMD_RESTART = 14;

    // The identification a DFU file for the product carries.
    static std::string Identification(WORD productId)
    {
        CString key;
        GetProductName(key, productId, TRUE);
        char id[8];
        std::snprintf(id, sizeof id, "#%04X", productId);
        return key.str() + id;
    }

    // The headset in run mode at version 1.2 (release type 2). On command 14
    // it leaves its vendor interface and shows up in DFU mode: under its
    // DFU-mode id on USB and (unless told otherwise) as a chip behind the library.
    void PlugHeadset(WORD productId)
    {
        SimulatedDeviceSetup run;
        run.productId = productId;
        run.version = {1, 2, 2, 0};
        m_runMode = &m_headset.AddDevice(run);
        SimulatedDeviceSetup dfu;
        dfu.productId = static_cast<WORD>(productId + 1);
        m_dfuMode = &m_headset.AddDevice(dfu);
        m_dfuMode->Unplug();
        m_runMode->AfterCommand(CMD_RESTART,
                                [this, productId]
                                {
                                    m_runMode->Unplug();
                                    if (!m_showsUpInDfuMode)
                                        return;
                                    m_dfuMode->Plug();
                                    if (m_chipInLibrary)
                                        AttachDfuModeChip(productId);
                                });
    }
    // The headset in DFU mode as the library sees it: the product and
    // version 1.2; its events held until played.
    void AttachDfuModeChip(WORD productId)
    {
        m_chip = &m_bus.Attach(MAKER_USB_VENDOR_ID, static_cast<WORD>(productId + 1));
        m_chip->SetKey(DFU_KEY_PRODUCT_ID, {productId});
        m_chip->SetKey(DFU_KEY_VERSION, {12, 0x0200});
        m_chip->SetKey(DFU_KEY_RUN_PRODUCT_ID, {productId});
        m_chip->HoldEvents(true);
    }
    // The library's steps played; the headset leaves DFU mode and is back in run mode.
    void PlayUpdateAndComeBack()
    {
        ASSERT_NE(m_chip, nullptr);
        ::PlayChip(*m_chip, Page());
        m_dfuMode->Unplug();
        m_runMode->Plug();
    }

    SimulatedHidDevice* m_runMode = nullptr;
    SimulatedHidDevice* m_dfuMode = nullptr;
    SimulatedChip* m_chip = nullptr;
    bool m_showsUpInDfuMode = true;
    bool m_chipInLibrary = true; // in DFU mode, the library finds the chip
};
