// The signals that end a program at a logout or from a terminal (SIGTERM,
// then often SIGHUP at once from a login manager; SIGINT from a terminal)
// reach the program as the system it comes from tells a logout: WM_ENDSESSION
// (wParam TRUE, lParam ENDSESSION_LOGOFF) posted to the application's main
// window. The signal handler only writes the signal's number into a pipe;
// the message loop reads it and posts the message, so the program ends
// through its own code, at a point where its message loop runs. Like every
// posted message it waits while the window's thread waits for a device.
//
// A signal that comes while no main window can take it ends the program as
// its default action would. A signal the program was started ignoring (nohup)
// stays ignored. SIGKILL cannot be caught: the program ends at once.
#pragma once

// Installs the handlers and the loop's reader; needs the user-interface
// application. Called once by AfxWinMain; later calls do nothing.
void InstallProgramEndSignals();
