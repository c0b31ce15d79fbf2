/*
 * Answers the column count by sending HDM_GETITEMCOUNT to this header window.
 */
#include "platform/ui/CHeaderCtrl.h"

int CHeaderCtrl::GetItemCount() const
{
    return static_cast<int>(const_cast<CHeaderCtrl*>(this)->SendMessage(HDM_GETITEMCOUNT));
}
