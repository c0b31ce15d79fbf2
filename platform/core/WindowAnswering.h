// A long wait of the user-interface thread (a device that keeps a request
// busy) lets the windows repaint now and then. The window layer installs
// what that takes; on any other thread, or without windows, nothing happens.
#pragma once

using WindowAnsweringHook = void (*)();

// Installs the hook (nullptr: none); returns the one it replaces.
WindowAnsweringHook SetWindowAnsweringHook(WindowAnsweringHook hook);
// Called between the polls of a long wait.
void KeepWindowAnswering();
