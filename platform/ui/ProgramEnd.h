// The end of the program from outside: a logout or a terminal.
//
// The signals that end a program (SIGTERM, then often SIGHUP at once from a
// login manager; SIGINT from a terminal) reach the program as the system it
// comes from tells a logout: WM_ENDSESSION (wParam TRUE, lParam
// ENDSESSION_LOGOFF) posted to the application's main window. They are
// blocked in every thread from the program's start and read by the message
// loop, which posts the message, so the program ends through its own code,
// where its message loop runs. No thread runs a signal handler: a handler
// would cut short a device read waiting in poll() (which is never restarted),
// and the exchange would fail. Like every posted message it waits while the
// window's thread waits for a device.
//
// A signal that comes while no main window can take it ends the program as
// its default action would. A signal the program was started ignoring (nohup)
// stays ignored. SIGKILL cannot be caught: the program ends at once.
#pragma once

#include "platform/ui/MessageMap.h"

constexpr UINT WM_ENDSESSION = 0x0016;
constexpr LPARAM ENDSESSION_LOGOFF = static_cast<LPARAM>(0x80000000u);

// The message-map entry: void OnEndSession(BOOL ending).
#define ON_WM_ENDSESSION()                                                                                   \
    {                                                                                                        \
        WM_ENDSESSION, 0, 0, 0, DM_MSG_THUNK(self->OnEndSession(static_cast<BOOL>(wParam)); return 0;)       \
    }                                                                                                        \
    ,

// Blocks the signals in the calling thread; every thread it starts later
// inherits the block. main calls it first, before any thread starts (the
// window system's, the device and network libraries'), so that none of them
// takes a signal.
void BlockProgramEndSignals();
// Installs the loop's reader of the blocked signals (blocking them in the
// calling thread if main has not); needs the user-interface application.
// Called once by AfxWinMain; later calls do nothing.
void InstallProgramEndSignals();

// The program is ending: every dialog running modally ends with IDCANCEL,
// innermost first, as do a file dialog and a pop-up menu that are open; a
// dialog that would go modal before the outermost modal loop has ended
// returns IDCANCEL at once, without showing.
void EndModalDialogs();
