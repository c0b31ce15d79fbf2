// A page whose grid cells open pop-up lists: a drop-down cell tells the page
// its grid sits on when its list opens and closes.
#pragma once

#include "platform/core/WinTypes.h"

class CellListOwner
{
public:
    virtual ~CellListOwner() = default;

    // A grid cell's pop-up list is open.
    BOOL m_cellListOpen = FALSE;
};
