// The list that FillArchivedSettingsList writes into: the restore page's
// three-column settings list (caption, ":", value), seen through the few calls
// the fill makes. The restore page adapts its list control to it; tests record.
#pragma once

#include "platform/core/CString.h"

class ArchivedSettingsListTarget
{
public:
    virtual ~ArchivedSettingsListTarget() = default;

    virtual int GetItemCount() = 0;
    virtual void DeleteAllItems() = 0;
    // Inserts an empty-valued row with the text in column 0 at the index; the
    // rows at and after the index move down by one.
    virtual void InsertItem(int row, const CString& text) = 0;
    // Sets the text of one cell; a row that does not exist is left alone.
    virtual void SetItem(int row, int column, const CString& text) = 0;
    // Hides the list window.
    virtual void Hide() = 0;
    // Fills the page's speed-dial labels with the archived numbers.
    virtual void ShowSpeedDialRows() = 0;
};
