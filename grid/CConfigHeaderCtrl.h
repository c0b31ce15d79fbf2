// The header of the settings grid: a change of the column layout re-places
// the cells, and a double click on a column divider fits the column to its
// contents.
#pragma once

#include "platform/ui/CHeaderCtrl.h"
#include "platform/ui/CommCtrl.h"

class CConfigListCtrl;

class CConfigHeaderCtrl : public CHeaderCtrl
{
protected:
    void OnLButtonDblClk(UINT flags, CPoint point);
    void OnLButtonDown(UINT flags, CPoint point);
    LRESULT OnLayout(WPARAM wParam, LPARAM lParam);

    DECLARE_MESSAGE_MAP()

private:
    CConfigListCtrl* Grid() const;
};
