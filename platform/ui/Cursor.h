// Mouse cursors: the standard shapes by IDC_ id. A window sets the cursor in
// its WM_SETCURSOR handler; the shape stays until the next request.
#pragma once

#include "platform/ui/WinUser.h"

HCURSOR LoadStandardCursor(UINT id);
// Shows the cursor over the window that is asking (WM_SETCURSOR); returns the previous one.
HCURSOR SetCursor(HCURSOR cursor);
// The cursor most recently set.
HCURSOR GetCursor();
