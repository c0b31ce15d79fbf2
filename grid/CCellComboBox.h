// The grid cell of a setting with a list of choices: the chosen item and a
// drop button; a click (or F4) opens the pop-up list below the cell, or above
// it when the list would not fit on the screen. The text given to Create is the
// current value, then "\n" and each choice.
#pragma once

#include "grid/CCellDropDown.h"

#include <vector>

class CCellComboBox : public CCellDropDown
{
public:
    CCellComboBox();
    ~CCellComboBox() override;

    BOOL Create(HWND grid, BOOL* gridEnabled, LPCTSTR text) override;
    int GetCurSel() const { return m_curSel; }
    BOOL SetCurSel(int index);

    void ShowSelectionInList() override;
    void GetListRect(RECT* out, BOOL below) override;
    void SelectItem(int index) override;
    virtual void DrawValueText(CDC* dc, RECT* rect, const CString& text, BOOL disabled);
    // The drop button's pressed look follows the left button held on it.
    BOOL OnMouseMove(UINT flags, CPoint point) override;

    void Draw(CDC* dc, const RECT* rect, UINT itemState) override;
    int GetPreferredWidth() override;
    void SetStyle(UINT bits) override { s_classStyle |= bits; }
    void ClearStyle(UINT bits) override { s_classStyle &= ~bits; }
    UINT GetStyle() override { return s_classStyle | m_style; }

    int m_visibleRows = 6;
    int m_curSel = 0;
    std::vector<CString> m_items;

private:
    static UINT s_classStyle;
};
