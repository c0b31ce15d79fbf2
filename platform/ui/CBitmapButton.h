// An owner-drawn button that shows one of four bitmaps by state: normal,
// pressed, focused, disabled (missing ones fall back to the normal one).
#pragma once

#include "platform/ui/CBitmap.h"
#include "platform/ui/CButton.h"

class CBitmapButton : public CButton
{
public:
    BOOL LoadBitmaps(UINT normal, UINT selected = 0, UINT focus = 0, UINT disabled = 0);
    // Resizes the button to its normal bitmap, keeping its top-left corner.
    void SizeToContent();
    void DrawItem(LPDRAWITEMSTRUCT drawItem) override;

private:
    CBitmap m_normal;
    CBitmap m_selected;
    CBitmap m_focus;
    CBitmap m_disabled;
};
