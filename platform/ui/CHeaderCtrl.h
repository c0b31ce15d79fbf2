// The column header of a list view: shows the column captions (hidden with
// LVS_NOCOLUMNHEADER); HDM_GETITEMCOUNT answers the number of columns.
#pragma once

#include "platform/ui/CWnd.h"

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const;
};
