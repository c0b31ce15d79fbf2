// The single-interface headset 0x3142 of the voice-prompt family as the
// tests set it up, and its companion interface 0x3120, which shows up on USB
// once the headset has taken command 0x50.
#pragma once

#include "tests/support/SimulatedHeadset.h"

#include <array>

// The headset at version: its address, the name "ABCD", the main settings
// words, the feature word and the FM block.
SimulatedDeviceSetup SingleInterfaceHeadsetSetup(const std::array<BYTE, 8>& version);
// The headset at version 2.1 with its three speed-dial numbers too.
SimulatedDeviceSetup FullHeadsetSetup();
// The companion, not on USB until the headset has taken command 0x50.
SimulatedHidDevice& AddCompanion(SimulatedHeadset& headsets, SimulatedHidDevice& headset);
