// The texts of the DEVICE RECOGNITION page and of the recognition's outcome:
// instructions, the activation notice and the USB-interface failure texts.
// Like every text function they take the UI language last, give English for
// any language outside 1..12, keep no state and may be called from any thread.
#pragma once

#include "platform/core/CString.h"

// "Device activated".
CString GetTextDeviceActivated(int language);
// "%s USB interface(s)" filled with "less" for result codes 5 and 7 and "more" for any other code.
CString GetTextUsbInterfacesLessOrMore(int resultCode, int language);
// "odd USB interface(s)".
CString GetTextOddUsbInterfaces(int language);

// "%d. Press the [%s >] button.\r\n" filled with the step and the NEXT caption.
CString GetTextPressNextStep(int step, int language);
// Step 1 (power off and connect by USB), then step 2 (press NEXT).
CString GetTextConnectInstructions(int language);
// The four steps to connect the device again; step 1 asks to unplug the USB
// cable when pageMode is non-zero and to disconnect the computer's Bluetooth
// devices otherwise.
CString GetTextReconnectInstructions(int pageMode, int language);
// Format: the activation notice, with one "%s" for the reconnect instructions.
CString GetTextActivatedRecognizeAgain(int language);
// The request to mail the diagnostic log to technical support, filled with the
// support address and the context-menu entry that writes the log.
CString GetTextSendDiagnosticLog(int language);
// "USB interface(s) %s than expected is(are) %s.\n%s": "less" for result codes
// 5 and 7 and "more" otherwise, "obtained" or "found", then the support request.
CString GetTextUsbInterfaceCountMismatch(BOOL obtained, int resultCode, int language);
// "There is problem in the USB interface.\n" and the support request.
CString GetTextUsbInterfaceProblem(int language);
// Format: one "%s" for the display name of the product looked for.
CString GetTextOtherDeviceRecognized(int language);
