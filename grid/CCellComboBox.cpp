/*
 * Implements the cell that offers a list of choices. Create splits the given text at each newline
 * into m_items, picks the current value out of them and creates the pop-up list. SetCurSel and
 * SelectItem both change the choice, but only SetCurSel also repaints the grid and copies the new
 * text into the list's item text. Draw fills the background and draws the chosen text to the left
 * of the drop button, then lets the drop-down base draw the edge and the button. GetListRect sizes
 * the pop-up to at most m_visibleRows lines of the grid font.
 */
#include "grid/CCellComboBox.h"

#include "grid/CButtonCritSect.h"
#include "grid/CConfigListCtrl.h"
#include "grid/CPopUpScrollList.h"
#include "platform/ui/CommCtrl.h"

#include <algorithm>

// Both sunken flags start set, so every combo cell draws a sunken edge whether it is active or
// not, until ClearStyle removes them; the word is shared by all combo cells.
UINT CCellComboBox::s_classStyle = CELL_STYLE_SUNKEN_INACTIVE | CELL_STYLE_SUNKEN_ACTIVE;

CCellComboBox::CCellComboBox()
{
    // The pop-up is owned by the cell and deleted in the destructor.
    m_popup = new CPopUpScrollList();
    // With this set, PlaceOnActivate makes the whole cell the button area rather than just the
    // drop part.
    m_wholeCellOpens = TRUE;
}

CCellComboBox::~CCellComboBox()
{
    delete m_popup;
}

BOOL CCellComboBox::Create(HWND grid, BOOL* gridEnabled, LPCTSTR text)
{
    // The base call stores the grid handle, the enabled flag and the text; its result is what this
    // Create returns.
    BOOL made = CCellCtrl::Create(grid, gridEnabled, text);
    m_items.clear();
    int start = 0;
    // Each newline ends one item. For example, "Auto\nOn\nAuto" gives the items "Auto", "On" and
    // "Auto".
    for (int end = m_text.Find('\n'); end >= 0; end = m_text.Find('\n', start))
    {
        m_items.push_back(m_text.Mid(start, end - start));
        start = end + 1;
    }
    // The text after the last newline is always added, so a text with no newline gives a single
    // item.
    m_items.push_back(m_text.Mid(start));
    // The first line names the current value; when it is one of the choices
    // that choice is selected and the line itself goes.
    m_curSel = -1;
    // The search starts at item 1 and ignores case; the first match wins. In the example it stops
    // at index 2; erasing the first line leaves "On" and "Auto" with m_curSel 1.
    for (size_t i = 1; i < m_items.size(); ++i)
        if (m_items[i].CompareNoCase(m_items[0]) == 0)
        {
            m_curSel = static_cast<int>(i);
            break;
        }
    if (m_curSel != -1)
    {
        m_items.erase(m_items.begin());
        --m_curSel;
    }
    // With no match, as in "X\nOn", the first line stays among the items, nothing is selected and
    // the shown text is empty.
    m_text = m_curSel == -1 ? CString() : m_items[m_curSel];
    // The pop-up is created only after m_items is complete.
    m_popup->Create(grid, this);
    return made;
}

BOOL CCellComboBox::SetCurSel(int index)
{
    // An index out of range leaves the selection and the text as they were.
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return FALSE;
    m_curSel = index;
    m_text = m_items[index];
    // The text rectangle is recomputed from the current m_cellRect.
    ComputeTextRect();
    CWnd* grid = CWnd::FromHandle(m_hGrid);
    if (grid)
        grid->Invalidate(TRUE);
    // This step runs only when the grid is a CConfigListCtrl; the grid's item text for this cell
    // then follows the new value.
    if (auto* list = dynamic_cast<CConfigListCtrl*>(grid))
        list->UpdateCellText(this, m_text);
    return TRUE;
}

// Unlike SetCurSel, this neither repaints nor updates the grid text. On a pick from the pop-up,
// AfterPick repaints and the grid's OnCellPopup copies the text.
void CCellComboBox::SelectItem(int index)
{
    if (index < 0 || index >= static_cast<int>(m_items.size()))
        return;
    m_curSel = index;
    m_text = m_items[index];
}

void CCellComboBox::ShowSelectionInList()
{
    m_popup->ShowSelection();
}

void CCellComboBox::GetListRect(RECT* out, BOOL below)
{
    *out = m_cellRect;
    int h = 0;
    if (CWnd* grid = CWnd::FromHandle(m_hGrid))
    {
        CClientDC dc(grid);
        if (CFont* font = grid->GetFont())
            dc.SelectObject(font);
        // The line height is taken from "M" in the grid's font, not the cell font; without a grid
        // window it is 0.
        h = dc.GetTextExtent("M").cy;
    }
    // For example, with 10 items, 6 visible rows, a 16-pixel line and a 1-pixel border, the height
    // is 6*16+2 = 98. With no items the list is one thumb high.
    int rows = std::min(m_visibleRows, static_cast<int>(m_items.size()));
    int height = rows ? h * rows + 2 * GetSystemMetrics(SM_CYBORDER) : GetSystemMetrics(SM_CYVTHUMB);
    if (below)
    {
        // Below the cell, the list starts at the cell's bottom edge; above it, it ends at the
        // cell's top edge.
        out->top = out->bottom;
        out->bottom += height;
    }
    else
    {
        out->bottom = out->top;
        out->top -= height;
    }
}

BOOL CCellComboBox::OnMouseMove(UINT flags, CPoint point)
{
    // The button counts as pressed only while the left button is held and the pointer is over the
    // drop rectangle.
    int pressed = (flags & MK_LBUTTON) && CRect(m_dropRect).PtInRect(point) ? 1 : 0;
    // ExchangePressed returns the previous state, so the button is repainted only when its look
    // changes.
    if (g_buttonCritSect.ExchangePressed(pressed) != pressed)
        InvalidateInGrid(m_dropRect, FALSE);
    return TRUE;
}

void CCellComboBox::DrawValueText(CDC* dc, RECT* rect, const CString& text, BOOL disabled)
{
    dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    // Centred alignment takes precedence over right alignment; with neither flag the text is
    // left-aligned.
    UINT align = (m_style & CELL_STYLE_CENTER)  ? DT_CENTER
                 : (m_style & CELL_STYLE_RIGHT) ? DT_RIGHT
                                                : DT_LEFT;
    dc->DrawText(text, rect, align | DT_BOTTOM | DT_END_ELLIPSIS);
}

void CCellComboBox::Draw(CDC* dc, const RECT* rect, UINT itemState)
{
    if (!dc || !rect)
        return;
    int saved = dc->SaveDC();
    bool disabled = DrawsDisabled();
    dc->FillSolidRect(rect, GetSysColor(disabled ? COLOR_BTNFACE : COLOR_WINDOW));
    CRect text(*rect);
    // The text area is inset by the frame and leaves room for the drop button on the right.
    text.DeflateRect(GetSystemMetrics(SM_CXFIXEDFRAME), GetSystemMetrics(SM_CYFIXEDFRAME));
    text.right -= GetSystemMetrics(SM_CXVSCROLL);
    SelectCellFont(dc);
    DrawValueText(dc, &text, m_text, disabled);
    // The base draws the sunken edge and the button over the text.
    CCellDropDown::Draw(dc, rect, itemState);
    // From the first draw on, the button's pressed look follows g_buttonCritSect instead of
    // m_listOpen, and OpenList starts the pressed-look timer.
    m_trackPressed = TRUE;
    dc->RestoreDC(saved);
}

int CCellComboBox::GetPreferredWidth()
{
    // The width is the text width (plus "i") and the drop button's width.
    return MeasureTextWidth(m_text) + m_buttonWidth;
}
