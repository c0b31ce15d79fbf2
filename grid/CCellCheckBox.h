// The grid cell of an on/off setting. Its value text starts with '1'
// (checked) or '0'. With two captions it shows them side by side as radio
// marks: the first marked at '0', the second at '1'; a click on the unmarked
// half toggles the value. Without captions it shows one mark and the value
// text after its first character.
#pragma once

#include "grid/CCellButton.h"

class CImageList;

// The check-box images (80 x 20: empty, marked, and both greyed).
constexpr UINT IDB_CELL_CHECKBOX_IMAGES = 303;
// Shared by every check-box cell; made by the first Create, kept to the end.
extern CImageList* g_checkBoxImages;

class CCellCheckBox : public CCellButton
{
public:
    CCellCheckBox();

    BOOL Create(HWND grid, BOOL* gridEnabled, LPCTSTR text) override;
    void SetCheckedText(CString caption) { m_checkedText = caption; }
    void SetUncheckedText(CString caption) { m_uncheckedText = caption; }
    BOOL IsChecked() const;
    void SetCheck(BOOL checked);

    void Click(UINT flags, CPoint point) override;
    void Draw(CDC* dc, const RECT* rect, UINT itemState) override;
    int GetPreferredWidth() override;
    RECT* GetRefreshRect() override { return &m_buttonRect; }
    RECT* GetCellRect() override { return &m_cellRect; }
    void SetStyle(UINT bits) override { s_classStyle |= bits; }
    void ClearStyle(UINT bits) override { s_classStyle &= ~bits; }
    UINT GetStyle() override { return s_classStyle | m_style; }

    RECT m_cellRect{0, 0, 0, 0};
    CString m_checkedText;
    CString m_uncheckedText;

private:
    void DrawTwoCaptions(CDC* dc, const CRect& rect, bool disabled);
    void DrawSingleCaption(CDC* dc, const CRect& rect, bool disabled);
    static void DrawImage(CDC* dc, int image, int x, int y);

    static UINT s_classStyle;
};
