/*
 * Centres a control vertically in one of a page's equal bands, moving it in page-relative
 * coordinates.
 */
#include "settings/MoveControlToRow.h"

#include "platform/ui/CWnd.h"

void MoveControlToRow(const RECT* pageRect, float rows, int margin, float row, CWnd* control)
{
    if (rows < 8.0f)
        rows = 8.0f;
    float band = static_cast<float>(pageRect->bottom - pageRect->top - 2 * margin) / rows;
    RECT rect;
    control->GetWindowRect(&rect);
    int height = rect.bottom - rect.top;
    float slack = band - static_cast<float>(height);
    if (slack < 0)
        slack = 0;
    // Example: top 100, margin 10, height 420, 8 rows give band 50; a 20-high control in row 2
    // gets 110+100+15=225, moved to 125.
    int newTop = static_cast<int>(static_cast<double>(pageRect->top + margin) +
                                  static_cast<double>(band) * row + static_cast<double>(slack) / 2);
    control->MoveWindow(rect.left - pageRect->left, newTop - pageRect->top, rect.right - rect.left, height,
                        TRUE);
}
