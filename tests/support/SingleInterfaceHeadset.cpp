#include "tests/support/SingleInterfaceHeadset.h"

SimulatedDeviceSetup SingleInterfaceHeadsetSetup(const std::array<BYTE, 8>& version)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x3142;
    setup.version = version;
    setup.address = {0x00, 0x1A, 0x7D, 0x12, 0x34, 0x56};
    setup.settings[0x1D] = {0x0000, 'A', 'B', 'C', 'D'};
    setup.settings[4] = {0x1111, 0x2222, 0x3333, 0x4444};
    setup.settings[9] = {0x0003};
    setup.settings[0x15] = {0x66E9, 10110, 3,    8750, 8800, 8850, 8900, 8950,
                            9000,   9050,  9100, 9150, 9200, 1,    4};
    return setup;
}

SimulatedDeviceSetup FullHeadsetSetup()
{
    SimulatedDeviceSetup setup = SingleInterfaceHeadsetSetup({2, 1, 0, 5, 9, 1, 0, 0});
    setup.settings[0x5A] = {'1', '2', '3'};
    setup.settings[0x5B] = {'4', '5'};
    setup.settings[0x5C] = {'+', '6'};
    return setup;
}

SimulatedHidDevice& AddCompanion(SimulatedHeadset& headsets, SimulatedHidDevice& headset)
{
    SimulatedDeviceSetup setup;
    setup.productId = 0x3120;
    setup.version = {3, 4, 0, 6, 7, 0, 0, 0};
    setup.address = {0x00, 0x1A, 0x7D, 0xAB, 0xCD, 0xEF};
    SimulatedHidDevice& companion = headsets.AddDevice(setup);
    companion.Unplug();
    headset.AfterCommand(0x50, [&companion] { companion.Plug(); });
    return companion;
}
