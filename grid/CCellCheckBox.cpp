/*
 * A check-box cell that keeps its state in the first character of m_text ('1' checked, '0' not)
 * and its caption in the rest. All cells draw from one image list, created by the first Create
 * that succeeds in building it. Each Draw recomputes m_buttonRect, so a click routed through
 * CCellButton toggles the state only where a box was just drawn. With both option captions set,
 * the cell draws two side-by-side halves instead of one caption.
 */
#include "grid/CCellCheckBox.h"

#include "platform/ui/CImageList.h"
#include "platform/ui/CommCtrl.h"

CImageList* g_checkBoxImages = nullptr;

UINT CCellCheckBox::s_classStyle = 0;

namespace
{
constexpr int kImageSize = 20;
constexpr COLORREF kImageMask = RGB(255, 0, 255);
constexpr UINT kTextFormat = DT_BOTTOM | DT_END_ELLIPSIS;
constexpr UINT kCentredFormat = DT_CENTER | DT_BOTTOM | DT_END_ELLIPSIS;
} // namespace

CCellCheckBox::CCellCheckBox()
{
    m_style = CELL_STYLE_CENTER;
}

BOOL CCellCheckBox::Create(HWND grid, BOOL* gridEnabled, LPCTSTR text)
{
    BOOL made = CCellCtrl::Create(grid, gridEnabled, text);
    // "Name" becomes "0Name" and an empty text becomes "0", while "1Name" stays as it is.
    if (m_text.IsEmpty() || (m_text[0] != '0' && m_text[0] != '1'))
        m_text = "0" + m_text;
    // Clearing both captions selects the single-caption form in Draw.
    m_checkedText = "";
    m_uncheckedText = "";
    if (!g_checkBoxImages)
    {
        auto* images = new CImageList();
        // On failure the list is deleted and the global stays null. The next Create then tries
        // again, and DrawImage meanwhile draws nothing.
        if (images->Create(IDB_CELL_CHECKBOX_IMAGES, kImageSize, kImageSize, kImageMask))
            g_checkBoxImages = images;
        else
            delete images;
    }
    return made;
}

BOOL CCellCheckBox::IsChecked() const
{
    return !m_text.IsEmpty() && m_text[0] == '1';
}

void CCellCheckBox::SetCheck(BOOL checked)
{
    // Only the state character is replaced, and the caption is kept.
    CString rest = m_text.IsEmpty() ? CString() : m_text.Mid(1);
    m_text = (checked ? "1" : "0") + rest;
}

void CCellCheckBox::Click(UINT, CPoint)
{
    SetCheck(!IsChecked());
}

void CCellCheckBox::DrawImage(CDC* dc, int image, int x, int y)
{
    if (g_checkBoxImages)
        g_checkBoxImages->Draw(dc, image, CPoint(x, y), ILD_NORMAL);
}

void CCellCheckBox::Draw(CDC* dc, const RECT* rect, UINT)
{
    if (!dc || !rect)
        return;
    int saved = dc->SaveDC();
    // Reset first, so that a draw that places no box leaves no clickable area.
    m_buttonRect = CRect(0, 0, 0, 0);
    m_cellRect = *rect;
    bool disabled = DrawsDisabled();
    dc->FillSolidRect(rect, GetSysColor(COLOR_WINDOW));
    dc->SetTextColor(GetSysColor(disabled ? COLOR_GRAYTEXT : COLOR_WINDOWTEXT));
    dc->SetBkMode(TRANSPARENT);
    SelectCellFont(dc);
    if (!m_checkedText.IsEmpty())
        DrawTwoCaptions(dc, CRect(*rect), disabled);
    else
        DrawSingleCaption(dc, CRect(*rect), disabled);
    dc->RestoreDC(saved);
}

void CCellCheckBox::DrawTwoCaptions(CDC* dc, const CRect& rect, bool disabled)
{
    bool checked = IsChecked();
    // Image index: 0 or 1 by state, plus 2 for the greyed set. The two halves always show opposite
    // images.
    int grey = disabled ? 2 : 0;
    int half = rect.Width() / 2;
    CRect left(rect.left, rect.top, rect.left + half, rect.bottom);
    CRect right(rect.left + half, rect.top, rect.right, rect.bottom);
    // The half whose option is not marked is the one a click switches to.
    if (checked)
        m_buttonRect = left;
    DrawImage(dc, (checked ? 0 : 1) + grey, left.left, rect.top + 1);
    CRect leftText(left.left + kImageSize, left.top + 3, left.right, left.bottom);
    dc->DrawText(m_checkedText, &leftText, kTextFormat);
    if (!checked)
        m_buttonRect = right;
    DrawImage(dc, (checked ? 1 : 0) + grey, right.left, rect.top + 1);
    CRect rightText(right.left + kImageSize, right.top + 3, right.right, right.bottom);
    dc->DrawText(m_uncheckedText, &rightText, kTextFormat);
}

void CCellCheckBox::DrawSingleCaption(CDC* dc, const CRect& rect, bool disabled)
{
    // The caption without its state character.
    CString caption = m_text.IsEmpty() ? CString() : m_text.Mid(1);
    CSize extent = dc->GetTextExtent(caption);
    int w = extent.cx + kImageSize;
    CRect text = rect;
    int imageLeft = rect.left;
    // When image and text do not fit, the image sits at the left and the text follows it.
    if (rect.Width() < w)
    {
        text.left = rect.left + kImageSize;
    }
    else if (m_style & CELL_STYLE_CENTER)
    {
        // Centred example: a width of 100 and w of 60 give imageLeft = left + 20, with text from
        // left + 40 to left + 81.
        imageLeft = rect.left + (rect.Width() - w) / 2;
        text.left = imageLeft + kImageSize;
        text.right = imageLeft + w + 1;
    }
    else if (!(m_style & CELL_STYLE_RIGHT))
    {
        text.left = rect.left + kImageSize;
        text.right = rect.left + w + 1;
    }
    else if (extent.cy != 0)
    {
        text.left = rect.right - w - 1;
        text.right = rect.right;
        imageLeft = rect.right - w - 21;
    }
    else
    {
        // An empty caption aligned right has no text area, and its image sits at the right edge.
        text.left = text.right = 0;
        imageLeft = rect.right - kImageSize;
    }
    // In a cell narrower than the image, no image is drawn and m_buttonRect stays empty, so clicks
    // do nothing.
    if (rect.Width() < kImageSize)
    {
        text.left -= kImageSize;
        dc->DrawText(caption, &text, kCentredFormat);
        return;
    }
    DrawImage(dc, (IsChecked() ? 1 : 0) + (disabled ? 2 : 0), imageLeft, rect.top);
    dc->DrawText(caption, &text, kCentredFormat);
    m_buttonRect = CRect(imageLeft, rect.top, imageLeft + kImageSize, rect.top + kImageSize);
}

int CCellCheckBox::GetPreferredWidth()
{
    // An empty text still reserves the image's width. Otherwise the width is the image plus the
    // caption, without its state character.
    if (m_text.IsEmpty())
        return kImageSize;
    return kImageSize + MeasureTextWidth(m_text.Mid(1));
}
