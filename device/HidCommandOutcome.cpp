#include "device/HidCommandOutcome.h"

#include "device/HidTransport.h"

HidCommandOutcome HidExchangeOutcome(HANDLE& handle, const HidCommandRequest& request,
                                     HidCommandResponse& answer)
{
    if (HidExchange(handle, request, answer))
        return HID_COMMAND_DONE;
    // The exchange leaves the status unread when nothing whole came, and busy
    // when the device never finished.
    BYTE status = answer[HID_STATUS_BYTE];
    if (status == HID_STATUS_UNREAD || status == HID_STATUS_BUSY)
        return HID_COMMAND_NO_ANSWER;
    return HID_COMMAND_REFUSED;
}
