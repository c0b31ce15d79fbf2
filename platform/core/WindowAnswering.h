// A wait of the window's thread (a Sleep, a device that keeps a request busy,
// a list download) keeps the windows answering: they repaint and answer the
// window system while the program's own input, timers and posted messages wait
// until the wait is over. The window layer installs what that takes; on any
// other thread, or without windows, nothing happens.
#pragma once

#include "platform/core/WinTypes.h"

using WindowAnsweringHook = void (*)();

// The longest stretch a wait of the window's thread goes without answering.
constexpr DWORD WINDOW_ANSWER_INTERVAL_MS = 10;

// Installs the hook for the calling thread's windows (nullptr: none); returns
// the one it replaces.
WindowAnsweringHook SetWindowAnsweringHook(WindowAnsweringHook hook);
// True on the thread whose windows the hook keeps answering.
bool OnWindowThread();
// Lets the windows answer now; called between the polls of a long wait.
void KeepWindowAnswering();
// Lets the windows answer once WINDOW_ANSWER_INTERVAL_MS have passed on the
// clock since they last did.
void KeepWindowAnsweringWhenDue();
// The window's own loops tell that the windows have just answered.
void NoteWindowAnswered();
// How often the windows have answered so far: a wait that sees no change
// went without answering.
unsigned WindowAnswerCount();
