// A fault in how the program keeps its runs (a hold given back twice, a run
// ended that its owner does not know): a fault of the program itself, never
// of a device or a server. It goes to a hook, which the tests set to fail the
// running test; without one it is written to the standard error and the
// program goes on.
#pragma once

using RunFaultHook = void (*)(const char* what);

// Installs the hook (nullptr: none); returns the one it replaces.
RunFaultHook SetRunFaultHook(RunFaultHook hook);
void ReportRunFault(const char* what);
