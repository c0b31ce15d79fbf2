// The column header of a report list: a child of the list, showing the
// column headings when the list has no LVS_NOCOLUMNHEADER style. Its default
// processing answers HDM_GETITEMCOUNT, HDM_HITTEST and HDM_LAYOUT from the
// list's columns.
#pragma once

#include "platform/ui/CWnd.h"
#include "platform/ui/CommCtrl.h"

class CListCtrl;

class CHeaderCtrl : public CWnd
{
public:
    int GetItemCount() const;

protected:
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    CListCtrl* List() const;
    void HitTest(HDHITTESTINFO* info) const;
    void Layout(HDLAYOUT* layout);
    void Paint();
};
