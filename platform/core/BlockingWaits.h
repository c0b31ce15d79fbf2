// The window's thread must never wait on a device, the network or the clock:
// while it waits, the window answers no one. Every blocking wait of the
// platform layer (Sleep, HID reads and writes, USB transfers, network reads)
// notes itself here; on the window's thread that note goes to a hook, which a
// test sets to fail on the spot.
#pragma once

using BlockingWaitHook = void (*)(const char* what);

// Installs the hook (nullptr: none); returns the one it replaces.
BlockingWaitHook SetBlockingWaitHook(BlockingWaitHook hook);
// Called by a blocking wait before it waits; tells the hook when the caller
// is the window's thread.
void NoteBlockingWait(const char* what);
