// A grid cell drawn as a small button: a framed caption, or without a caption
// a bitmap from the resources. A click inside the button posts a message fixed
// at construction to a window fixed at construction (none: nothing is posted).
#pragma once

#include "grid/CCellButton.h"

class CCellPushButton : public CCellButton
{
public:
    CCellPushButton(HWND target, UINT message, WPARAM wParam, LPARAM lParam);

    CCellPushButton* SetBitmapId(UINT id)
    {
        m_bitmapId = id;
        return this;
    }

    void Click(UINT flags, CPoint point) override;
    BOOL OnLButtonDown(UINT flags, CPoint point) override;
    BOOL OnLButtonUp(UINT flags, CPoint point) override;
    void Draw(CDC* dc, const RECT* rect, UINT itemState) override;
    int GetPreferredWidth() override;
    RECT* GetRefreshRect() override { return &m_buttonRect; }
    RECT* GetCellRect() override { return &m_cellRect; }
    void SetStyle(UINT bits) override { s_classStyle |= bits; }
    void ClearStyle(UINT bits) override { s_classStyle &= ~bits; }
    UINT GetStyle() override { return s_classStyle | m_style; }

    RECT m_cellRect{0, 0, 0, 0};
    HWND m_hTarget;
    UINT m_message;
    WPARAM m_wParam;
    LPARAM m_lParam;
    UINT m_bitmapId = 0;

private:
    void DrawBitmap(CDC* dc, const RECT& rect);

    static UINT s_classStyle;
};
