// A command exchange told apart by how it ended: the device may answer done,
// answer with a failure status (it refuses or lacks what was asked), or not
// answer at all. The recognition takes a default for a refusal but stops on a
// device that no longer answers, so that nothing it never said is shown as read.
#pragma once

#include "device/HidRecords.h"

enum HidCommandOutcome
{
    HID_COMMAND_DONE,      // status 0
    HID_COMMAND_REFUSED,   // a complete answer with another status
    HID_COMMAND_NO_ANSWER, // nothing, a short answer, busy for ever, or the device is gone
};

// HidExchange, and how it ended; the answer stays in the buffer.
HidCommandOutcome HidExchangeOutcome(HANDLE& handle, const HidCommandRequest& request,
                                     HidCommandResponse& answer);
