// The main window's look: the answers to its controls' colour requests and
// the drawing of its four families of owner-drawn buttons.
#include "app/CUpdaterDlg.h"

#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "res/ResourceIds.h"

#include <algorithm>

namespace
{
// clang-format off
constexpr COLORREF kWhite     = RGB(255, 255, 255);
constexpr COLORREF kAccent    = RGB(243, 122, 31);
constexpr COLORREF kPale      = RGB(236, 236, 216);
constexpr COLORREF kPaleGrey  = RGB(224, 224, 214);
constexpr COLORREF kVeryPale  = RGB(244, 244, 234);
constexpr COLORREF kMidGrey   = RGB(161, 161, 147);
constexpr COLORREF kDarkGrey  = RGB(141, 141, 127);
constexpr COLORREF kBlack     = RGB(0, 0, 0);
// clang-format on

// The header controls' pattern brushes, made from the skin behind each at its
// first colour request and kept for the whole run.
HBRUSH g_headerPictureBrush = nullptr;
HBRUSH g_headerNameBrush = nullptr;
HBRUSH g_headerVersionBrush = nullptr;

bool IsCapsule(int id)
{
    switch (id)
    {
    case IDC_BACK:
    case IDC_UPDATE_LINK:
    case IDC_NEXT:
    case IDC_RESTORE_LINK:
    case IDC_ACTION:
    case IDC_ABOUT:
    case IDOK:
        return true;
    default:
        return false;
    }
}

// The focus mark of the frame's buttons is solid black, so that it shows on
// the white skin and on the orange of a pressed page button alike: a ring
// round a capsule in the margin outside it, a frame inside the edge of a
// framed button or tab. Captions keep clear of it by a gap.
constexpr int kCapsuleMargin = 5;      // item rectangle to capsule
constexpr int kCapsuleCaptionGap = 3;  // capsule outline and its round end to the caption
constexpr int kFramedMarkInset = 3;    // past the framed buttons' 3-D edges
constexpr int kFramedCaptionInset = 5; // past the mark, with a gap
constexpr int kTabMarkInset = 3;       // past the tabs' 2-pixel border
constexpr int kTabCaptionInset = 5;
// The skin's orange band along the top of the client area belongs to the
// window: "?" and "X" reach into it, their focus rings do not.
constexpr int kSkinTopBand = 4;

UINT CapsuleAlignment(int id)
{
    if (id == IDC_BACK || id == IDC_UPDATE_LINK)
        return DT_LEFT;
    if (id == IDC_NEXT || id == IDC_RESTORE_LINK)
        return DT_RIGHT;
    return DT_CENTER;
}

void DrawLabel(CDC& dc, CRect rect, const CString& text, COLORREF textColor, COLORREF fill, UINT alignment)
{
    dc.SetTextColor(textColor);
    dc.SetBkColor(fill);
    dc.DrawText(text, &rect, alignment | DT_SINGLELINE | DT_VCENTER);
}

// The framed look of the details and page buttons: a white and black 3-D
// rectangle, the fill, a sunken or raised edge and the focus rectangle.
void DrawFramed(CDC& dc, const DRAWITEMSTRUCT& item, COLORREF fill, UINT edge)
{
    CRect rect(item.rcItem);
    dc.Draw3dRect(&rect, kWhite, kBlack);
    CRect inner = rect;
    inner.DeflateRect(1);
    dc.FillSolidRect(&inner, fill);
    dc.DrawEdge(&inner, edge, BF_RECT);
    if (item.itemState & ODS_FOCUS)
    {
        CRect focus = rect;
        focus.DeflateRect(kFramedMarkInset);
        dc.Draw3dRect(&focus, kBlack, kBlack);
    }
}

// The ring round a focused capsule, in the margin between it and the item's
// edge. Its pen spills half a pixel past its rectangle, which therefore keeps
// a pixel inside the item and, where the button reaches into the skin's top
// band, a pixel below the band.
CRect CapsuleRingRect(const DRAWITEMSTRUCT& item, const CWnd& window)
{
    CRect ring(item.rcItem);
    ring.DeflateRect(1);
    CRect button;
    CWnd::FromHandle(item.hwndItem)->GetWindowRect(&button);
    window.ScreenToClient(&button);
    ring.top = std::max<LONG>(ring.top, kSkinTopBand - button.top + 1);
    return ring;
}
} // namespace

HBRUSH CUpdaterDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    if (wnd == this)
    {
        dc->SetBkMode(TRANSPARENT);
        return BackgroundBrush();
    }
    switch (wnd ? wnd->GetDlgCtrlID() : 0)
    {
    case IDC_ABOUT:
    case IDOK:
    case IDC_NEXT:
    case IDC_RESTORE_LINK:
    case IDC_BACK:
    case IDC_UPDATE_LINK:
    case IDC_ACTION:
    case IDC_PROGRESS:
    case IDC_PERCENT_VALUE:
    case IDC_PERCENT_SIGN:
    case IDC_SUBPAGE_LIST:
    case IDC_DETAILS:
    case IDC_PAGE_AREA:
        dc->SetBkMode(TRANSPARENT);
        return BackgroundBrush();
    case IDC_PAGE_WELCOME:
    case IDC_PAGE_RECOGNITION:
    case IDC_PAGE_UPDATE:
    case IDC_PAGE_RESTORE:
    case IDC_PAGE_SETTING:
        dc->SetBkMode(TRANSPARENT);
        return m_pageButtonBrush;
    case IDC_SUBPAGE_STRIP:
    case IDC_SUBPAGE_FIRST:
    case IDC_SUBPAGE_SECOND:
        dc->SetBkMode(TRANSPARENT);
        return m_accentBrush;
    case IDC_STATUS_BOX:
    case IDC_STATUS_TEXT:
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kBlack);
        return StatusIsNormal() ? m_statusBrush : AlertBrush();
    case IDC_BACKGROUND_PICTURE:
        dc->SetBkMode(TRANSPARENT);
        return reinterpret_cast<HBRUSH>(GetStockObject(WHITE_BRUSH));
    case IDC_DEVICE_PICTURE:
    case IDC_DEVICE_NAME:
    case IDC_DEVICE_VERSION:
        dc->SetBkMode(TRANSPARENT);
        return HeaderBrush(dc, wnd);
    default:
        return brush;
    }
}

HBRUSH CUpdaterDlg::HeaderBrush(CDC* dc, CWnd* wnd)
{
    int id = wnd->GetDlgCtrlID();
    HBRUSH& brush = id == IDC_DEVICE_PICTURE ? g_headerPictureBrush
                    : id == IDC_DEVICE_NAME  ? g_headerNameBrush
                                             : g_headerVersionBrush;
    if (brush)
        return brush;
    CRect client;
    wnd->GetClientRect(&client);
    CBitmap snapshot;
    if (!snapshot.CreateCompatibleBitmap(dc, client.Width(), client.Height()))
        return nullptr;
    // What the control's context shows now, before the control paints: the skin behind it.
    CDC memory;
    memory.CreateCompatibleDC(dc);
    CBitmap* old = memory.SelectObject(&snapshot);
    memory.BitBlt(0, 0, client.Width(), client.Height(), dc, 0, 0, SRCCOPY);
    memory.SelectObject(old);
    memory.DeleteDC();
    CBrush pattern;
    pattern.CreatePatternBrush(&snapshot);
    brush = reinterpret_cast<HBRUSH>(pattern.Detach());
    if (id == IDC_DEVICE_PICTURE)
    {
        m_devicePicture.m_background.DeleteObject();
        m_devicePicture.m_background.Attach(snapshot.Detach());
    }
    return brush;
}

void CUpdaterDlg::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    CWnd* button = CWnd::FromHandle(drawItem->hwndItem);
    char text[260] = {};
    if (button)
        button->GetWindowText(text, static_cast<int>(sizeof(text)));
    if (id == IDC_DETAILS)
        DrawDetailsButton(*drawItem, text);
    else if (id >= IDC_PAGE_WELCOME && id <= IDC_PAGE_SETTING)
        DrawPageButton(*drawItem, text);
    else if (IsCapsule(id))
        DrawCapsuleButton(*drawItem, text);
    else if (id == IDC_SUBPAGE_FIRST || id == IDC_SUBPAGE_SECOND)
        DrawSubPageTab(*drawItem, text);
    else
        CDialog::OnDrawItem(id, drawItem);
}

CRect CUpdaterDlg::GetButtonCaptionRect(int id, const CRect& item)
{
    CRect rect = item;
    if (IsCapsule(id))
    {
        // A caption padded towards its arrow keeps clear of that end by its
        // padding; the gap keeps its open end clear.
        rect.DeflateRect(kCapsuleMargin, kCapsuleMargin);
        UINT alignment = CapsuleAlignment(id);
        if (alignment != DT_LEFT)
            rect.left += kCapsuleCaptionGap;
        if (alignment != DT_RIGHT)
            rect.right -= kCapsuleCaptionGap;
    }
    else if (id == IDC_SUBPAGE_FIRST || id == IDC_SUBPAGE_SECOND)
        rect.DeflateRect(kTabCaptionInset, 0);
    else
        rect.DeflateRect(kFramedCaptionInset, 0);
    return rect;
}

void CUpdaterDlg::DrawDetailsButton(const DRAWITEMSTRUCT& item, const CString& text)
{
    CDC& dc = *CDC::FromHandle(item.hDC);
    bool pressed = item.itemState & ODS_SELECTED;
    bool disabled = item.itemState & ODS_DISABLED;
    CRect rect(item.rcItem);
    COLORREF fill, textColor = kBlack;
    if (disabled)
    {
        fill = pressed ? kPaleGrey : kVeryPale;
        textColor = pressed ? kDarkGrey : kMidGrey;
        dc.FillSolidRect(&rect, fill);
    }
    else
    {
        fill = pressed ? kPale : kWhite;
        DrawFramed(dc, item, fill, pressed ? EDGE_SUNKEN : EDGE_RAISED);
    }
    DrawLabel(dc, GetButtonCaptionRect(static_cast<int>(item.CtlID), rect), text, textColor, fill, DT_CENTER);
}

void CUpdaterDlg::DrawPageButton(const DRAWITEMSTRUCT& item, const CString& text)
{
    CDC& dc = *CDC::FromHandle(item.hDC);
    bool pressed = item.itemState & ODS_SELECTED;
    bool disabled = item.itemState & ODS_DISABLED;
    CRect rect(item.rcItem);
    COLORREF fill = kWhite, textColor;
    if (disabled)
    {
        textColor = pressed ? kBlack : kMidGrey;
        dc.FillSolidRect(&rect, fill);
    }
    else
    {
        fill = pressed ? kAccent : kWhite;
        textColor = pressed ? kWhite : kBlack;
        DrawFramed(dc, item, fill, pressed ? EDGE_SUNKEN : EDGE_RAISED);
    }
    DrawLabel(dc, GetButtonCaptionRect(static_cast<int>(item.CtlID), rect), text, textColor, fill, DT_CENTER);
}

void CUpdaterDlg::DrawCapsuleButton(const DRAWITEMSTRUCT& item, const CString& text)
{
    CDC& dc = *CDC::FromHandle(item.hDC);
    bool pressed = item.itemState & ODS_SELECTED;
    bool disabled = item.itemState & ODS_DISABLED;
    bool action = item.CtlID == static_cast<UINT>(IDC_ACTION);
    COLORREF fill = kWhite, outline = kWhite, textColor = kBlack;
    if (disabled)
        textColor = pressed ? kDarkGrey : kMidGrey;
    else if (action)
    {
        fill = pressed ? kMidGrey : kPaleGrey;
        outline = pressed ? kDarkGrey : kMidGrey;
    }
    else if (pressed)
        fill = outline = kPale;

    CRect rect(item.rcItem);
    rect.DeflateRect(kCapsuleMargin);
    int diameter = rect.Height() - 3;
    CPen pen(PS_SOLID, 3, outline);
    CBrush brush(fill);
    CPen* oldPen = dc.SelectObject(&pen);
    CBrush* oldBrush = dc.SelectObject(&brush);
    dc.RoundRect(&rect, CPoint(diameter, diameter));
    if (!disabled && (item.itemState & ODS_FOCUS))
    {
        // A ring round the capsule, in the margin between it and the item's edge.
        CRect ring = CapsuleRingRect(item, *this);
        int ringDiameter = ring.Height() - 2;
        CPen solid(PS_SOLID, 2, kBlack);
        dc.SelectObject(&solid);
        dc.SelectStockObject(NULL_BRUSH);
        dc.RoundRect(&ring, CPoint(ringDiameter, ringDiameter));
        dc.SelectObject(&pen);
    }
    dc.SelectObject(oldPen);
    dc.SelectObject(oldBrush);
    // A caption drawn smaller than the bold font stands on the line a bold
    // caption would, so that the row of capsules reads as one line.
    CRect caption = GetButtonCaptionRect(static_cast<int>(item.CtlID), CRect(item.rcItem));
    TEXTMETRIC own{};
    dc.GetTextMetrics(&own);
    TEXTMETRIC bold = own;
    if (m_boldFont.m_hObject)
    {
        CFont* ownFont = dc.SelectObject(&m_boldFont);
        dc.GetTextMetrics(&bold);
        dc.SelectObject(ownFont);
    }
    const int baseline = caption.top + (caption.Height() - bold.tmHeight + 1) / 2 + bold.tmAscent;
    caption.top = baseline - own.tmAscent;
    caption.bottom = caption.top + own.tmHeight;
    dc.SetTextColor(textColor);
    dc.SetBkColor(fill);
    dc.DrawText(text, &caption, CapsuleAlignment(static_cast<int>(item.CtlID)) | DT_SINGLELINE);
}

void CUpdaterDlg::DrawSubPageTab(const DRAWITEMSTRUCT& item, const CString& text)
{
    CDC& dc = *CDC::FromHandle(item.hDC);
    bool enabled = !(item.itemState & ODS_DISABLED);
    CRect rect(item.rcItem);
    COLORREF fill = enabled ? kAccent : kWhite;
    dc.FillSolidRect(&rect, fill);
    DrawLabel(dc, GetButtonCaptionRect(static_cast<int>(item.CtlID), rect), text, enabled ? kWhite : kBlack,
              fill, DT_CENTER);
    if (enabled && (item.itemState & ODS_FOCUS))
    {
        CRect focus = rect;
        focus.DeflateRect(kTabMarkInset, kTabMarkInset);
        dc.Draw3dRect(&focus, kWhite, kWhite);
    }
    // The tab of the sub-page shown (disabled) stays open towards the page below it.
    dc.FillSolidRect(rect.left, rect.top, 2, rect.Height(), kDarkGrey);
    dc.FillSolidRect(rect.right - 2, rect.top, 2, rect.Height(), kDarkGrey);
    dc.FillSolidRect(rect.left, rect.top, rect.Width(), 2, kDarkGrey);
    if (enabled)
        dc.FillSolidRect(rect.left, rect.bottom - 2, rect.Width(), 2, kDarkGrey);
}
