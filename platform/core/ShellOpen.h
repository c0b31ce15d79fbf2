// Hands a web address, a mailto link or a file to the desktop's opener. The
// target is passed as one argument, never through a shell.
#pragma once

#include "platform/core/CString.h"

#include <functional>

// TRUE when the opener could be started.
BOOL ShellOpen(const CString& target);

// Replaces the opener (tests record the targets); an empty function restores xdg-open.
void SetShellOpenerForTesting(std::function<BOOL(const CString&)> opener);
