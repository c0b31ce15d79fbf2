// How the layer's own controls look and click: dialogs, statics and buttons.
#include "platform/ui/WindowCore.h"

#include "platform/ui/CBrush.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CPen.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/GdiHandles.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

namespace
{
CRect ClientRect(const WindowState& state)
{
    int frame = state.FrameWidth();
    return CRect(0, 0, state.peer->width() - 2 * frame, state.peer->height() - 2 * frame);
}

void FillWithBrush(CDC& dc, const CRect& rect, HBRUSH brush)
{
    if (CBrush* wrapper = CBrush::FromHandle(brush))
        dc.FillRect(&rect, wrapper);
}

void PaintDialog(WindowState& state)
{
    CPaintDC dc(state.object);
    HBRUSH brush = RequestControlColor(state, dc, WM_CTLCOLORDLG);
    FillWithBrush(dc, ClientRect(state), brush);
}

void PaintStaticImage(WindowState& state, CDC& dc, const CRect& client)
{
    DcState* dcState = DcFromHandle(dc);
    if (!dcState || !dcState->painter)
        return;
    std::shared_ptr<QImage> image = GdiBitmapPixels(reinterpret_cast<HGDIOBJ>(state.image));
    if (!image)
        return;
    QPoint at(0, 0);
    if (state.style & SS_CENTERIMAGE)
        at = QPoint((client.Width() - image->width()) / 2, (client.Height() - image->height()) / 2);
    DrawPicture(dcState->painter, at, *image, image->rect());
}

void PaintStatic(WindowState& state)
{
    CPaintDC dc(state.object);
    CRect client = ClientRect(state);
    HBRUSH brush = RequestControlColor(state, dc, WM_CTLCOLORSTATIC);
    FillWithBrush(dc, client, brush);
    DWORD type = state.style & SS_TYPEMASK;
    if (type == SS_BITMAP)
        return PaintStaticImage(state, dc, client);
    if (type == SS_BLACKFRAME || type == SS_ICON || type == SS_OWNERDRAW)
        return;
    UINT format = type == SS_CENTER ? DT_CENTER : type == SS_RIGHT ? DT_RIGHT : DT_LEFT;
    format |= type == SS_LEFTNOWORDWRAP ? DT_SINGLELINE : DT_WORDBREAK;
    if (state.style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    if (state.style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    if (state.style & WS_DISABLED)
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(state.text, &client, format);
}

// The focus mark of the layer's buttons: a solid black frame inside a push
// button's bevel, round the caption of a check box or radio button, or round
// its mark when it has no caption.
constexpr int kPushFocusInset = 2;
constexpr int kMarkWidth = 13;
constexpr int kMarkGap = 4; // mark to caption

void DrawFocusMark(CDC& dc, const CRect& rect)
{
    dc.Draw3dRect(&rect, RGB(0, 0, 0), RGB(0, 0, 0));
}

UINT OwnerDrawState(const WindowState& state)
{
    UINT bits = 0;
    if ((state.buttonState & BST_PUSHED) || (state.tracking && state.trackingInside))
        bits |= ODS_SELECTED;
    if (state.style & WS_DISABLED)
        bits |= ODS_DISABLED;
    if (state.peer->hasFocus())
        bits |= ODS_FOCUS;
    return bits;
}

void PaintOwnerDrawn(WindowState& state)
{
    CPaintDC dc(state.object);
    RequestControlColor(state, dc, WM_CTLCOLORBTN);
    DRAWITEMSTRUCT drawItem;
    drawItem.CtlType = ODT_BUTTON;
    drawItem.CtlID = static_cast<UINT>(state.id);
    drawItem.itemAction = ODA_DRAWENTIRE;
    drawItem.itemState = OwnerDrawState(state);
    drawItem.hwndItem = state.hwnd;
    drawItem.hDC = dc;
    drawItem.rcItem = ClientRect(state);
    if (state.parent)
        SendMessage(state.parent, WM_DRAWITEM, static_cast<WPARAM>(state.id),
                    reinterpret_cast<LPARAM>(&drawItem));
}

void PaintStyledButton(WindowState& state, DWORD type)
{
    CPaintDC dc(state.object);
    DcState* dcState = DcFromHandle(dc);
    CRect client = ClientRect(state);
    bool check = type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE || type == BS_AUTO3STATE;
    bool radio = type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
    bool group = type == BS_GROUPBOX;
    HBRUSH brush =
        RequestControlColor(state, dc, check || radio || group ? WM_CTLCOLORSTATIC : WM_CTLCOLORBTN);
    QPainter* painter = dcState ? dcState->painter : nullptr;
    if (!painter)
        return;
    QStyle* style = QApplication::style();
    QStyleOptionButton option;
    option.initFrom(state.peer);
    option.rect = QRect(0, 0, client.Width(), client.Height());
    option.text = QString::fromUtf8(StripPrefix(state.text).GetString());
    option.state &= ~(QStyle::State_On | QStyle::State_Off | QStyle::State_Sunken);
    option.state |= (state.style & WS_DISABLED) ? QStyle::State_None : QStyle::State_Enabled;
    bool focused = state.peer->hasFocus() && !group;
    if (!check && !radio && !group)
    {
        if (OwnerDrawState(state) & ODS_SELECTED)
            option.state |= QStyle::State_Sunken;
        style->drawControl(QStyle::CE_PushButton, &option, painter, state.peer);
        if (focused)
            DrawFocusMark(dc, CRect(kPushFocusInset, kPushFocusInset, client.Width() - kPushFocusInset,
                                    client.Height() - kPushFocusInset));
        return;
    }
    FillWithBrush(dc, client, brush);
    if (group)
    {
        // The caption takes its font's full line height; the frame runs through its middle.
        int captionHeight = dc.GetTextExtent(StripPrefix(state.text)).cy;
        CRect frame(0, captionHeight / 2, client.Width(), client.Height());
        dc.DrawEdge(&frame, EDGE_ETCHED, BF_RECT);
        CRect caption(8, 0, client.Width() - 8, captionHeight);
        dc.DrawText(state.text, &caption, DT_LEFT | DT_SINGLELINE);
        return;
    }
    // Without a caption the mark moves in from the edge to make room for the focus mark round it.
    bool captioned = !state.text.IsEmpty();
    int markLeft = captioned ? 0 : 2;
    option.rect = QRect(markLeft, (client.Height() - kMarkWidth) / 2, kMarkWidth, kMarkWidth);
    option.state |= (state.buttonState & BST_CHECKED) ? QStyle::State_On : QStyle::State_Off;
    style->drawPrimitive(radio ? QStyle::PE_IndicatorRadioButton : QStyle::PE_IndicatorCheckBox, &option,
                         painter, state.peer);
    CRect text(kMarkWidth + kMarkGap, 0, client.Width(), client.Height());
    if (focused && captioned)
    {
        int right = text.left + dc.GetTextExtent(StripPrefix(state.text)).cx + 2;
        DrawFocusMark(dc, CRect(text.left - 2, 0, std::min<int>(right, client.Width()), client.Height()));
    }
    else if (focused)
        DrawFocusMark(dc,
                      CRect(0, option.rect.top() - 2, markLeft + kMarkWidth + 2, option.rect.bottom() + 3));
    if (state.style & WS_DISABLED)
        dc.SetTextColor(GetSysColor(COLOR_GRAYTEXT));
    dc.DrawText(state.text, &text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}

// Two raised halves with an arrow each, up above down.
void PaintUpDown(WindowState& state)
{
    CPaintDC dc(state.object);
    CRect client = ClientRect(state);
    int half = client.Height() / 2;
    for (int i = 0; i < 2; ++i)
    {
        CRect part(0, i * half, client.Width(), i == 0 ? half : client.Height());
        dc.FillSolidRect(&part, GetSysColor(COLOR_3DFACE));
        dc.DrawEdge(&part, EDGE_RAISED, BF_RECT);
        int cx = part.CenterPoint().x, cy = part.CenterPoint().y;
        const POINT up[] = {{cx - 3, cy + 1}, {cx + 3, cy + 1}, {cx, cy - 2}};
        const POINT down[] = {{cx - 3, cy - 1}, {cx + 3, cy - 1}, {cx, cy + 2}};
        COLORREF arrow = (state.style & WS_DISABLED) ? GetSysColor(COLOR_GRAYTEXT) : RGB(0, 0, 0);
        CBrush brush(arrow);
        CPen pen(PS_SOLID, 1, arrow);
        CBrush* oldBrush = dc.SelectObject(&brush);
        CPen* oldPen = dc.SelectObject(&pen);
        dc.Polygon(i == 0 ? up : down, 3);
        dc.SelectObject(oldBrush);
        dc.SelectObject(oldPen);
    }
}

bool IsAutoRadioButton(const WindowState& state)
{
    return state.kind == WindowKind::Button && (state.style & BS_TYPEMASK) == BS_AUTORADIOBUTTON;
}

// The auto radio buttons of one group: from the control with WS_GROUP at or
// before this one, up to the next control with WS_GROUP.
std::vector<HWND> RadioGroup(const WindowState& state)
{
    WindowState* parent = FindWindowState(state.parent);
    if (!parent)
        return {state.hwnd};
    const auto& siblings = parent->children;
    auto self = std::find(siblings.begin(), siblings.end(), state.hwnd);
    auto first = self;
    while (first != siblings.begin())
    {
        WindowState* s = FindWindowState(*first);
        if (s && (s->style & WS_GROUP))
            break;
        --first;
    }
    std::vector<HWND> group;
    for (auto it = first; it != siblings.end(); ++it)
    {
        WindowState* s = FindWindowState(*it);
        if (!s || (it != first && (s->style & WS_GROUP)))
            break;
        if (IsAutoRadioButton(*s))
            group.push_back(*it);
    }
    return group;
}

bool TakesInput(const WindowState& state)
{
    return state.peer->isVisible() && state.peer->isEnabled();
}

// The radio button of the group that Tab lands on.
HWND RadioGroupStop(const std::vector<HWND>& group)
{
    HWND first = nullptr;
    for (HWND radio : group)
    {
        WindowState* s = FindWindowState(radio);
        if (!s || !TakesInput(*s))
            continue;
        if (s->buttonState & BST_CHECKED)
            return radio;
        first = first ? first : radio;
    }
    return first;
}

void Click(WindowState& state)
{
    DWORD type = state.style & BS_TYPEMASK;
    if (type == BS_AUTOCHECKBOX)
        state.buttonState ^= BST_CHECKED;
    if (type == BS_AUTORADIOBUTTON)
    {
        for (HWND other : RadioGroup(state))
            if (WindowState* s = FindWindowState(other))
            {
                s->buttonState &= ~BST_CHECKED;
                s->peer->update();
            }
        state.buttonState |= BST_CHECKED;
    }
    state.peer->update();
    NotifyParent(state, BN_CLICKED);
}

// The arrow keys move the focus to the previous or next auto radio button of
// the group, round at its ends, and check that button.
bool MoveInRadioGroup(WindowState& state, WPARAM key)
{
    bool back = key == VK_UP || key == VK_LEFT;
    if ((state.style & BS_TYPEMASK) != BS_AUTORADIOBUTTON || (!back && key != VK_DOWN && key != VK_RIGHT))
        return false;
    std::vector<HWND> group = RadioGroup(state);
    auto self = std::find(group.begin(), group.end(), state.hwnd);
    if (self == group.end())
        return false;
    auto count = static_cast<std::ptrdiff_t>(group.size());
    std::ptrdiff_t at = self - group.begin();
    for (std::ptrdiff_t step = 1; step < count; ++step)
    {
        WindowState* next =
            FindWindowState(group[static_cast<size_t>((at + (back ? count - step : step)) % count)]);
        if (!next || next->peer->isHidden() || (next->style & WS_DISABLED))
            continue;
        next->peer->setFocus(Qt::TabFocusReason);
        Click(*next);
        break;
    }
    return true;
}
} // namespace

bool IsTabStop(const WindowState& state)
{
    if (!TakesInput(state))
        return false;
    if (!IsAutoRadioButton(state))
        return (state.style & WS_TABSTOP) || (state.peer->focusPolicy() & Qt::TabFocus) == Qt::TabFocus;
    std::vector<HWND> group = RadioGroup(state);
    bool groupStops = std::any_of(group.begin(), group.end(),
                                  [](HWND radio)
                                  {
                                      WindowState* s = FindWindowState(radio);
                                      return s && (s->style & WS_TABSTOP);
                                  });
    return groupStops && RadioGroupStop(group) == state.hwnd;
}

void PaintWindowKind(WindowState& state)
{
    switch (state.kind)
    {
    case WindowKind::Dialog:
        return PaintDialog(state);
    case WindowKind::Static:
        return PaintStatic(state);
    case WindowKind::Button:
    {
        DWORD type = state.style & BS_TYPEMASK;
        if (type == BS_OWNERDRAW)
            return PaintOwnerDrawn(state);
        return PaintStyledButton(state, type);
    }
    case WindowKind::UpDown:
        return PaintUpDown(state);
    case WindowKind::ListView:
        return PaintListView(state);
    case WindowKind::Header:
        return PaintHeader(state);
    case WindowKind::Plain:
    case WindowKind::ListBox:
    case WindowKind::Progress:
    case WindowKind::Edit:
    case WindowKind::ComboBox:
    case WindowKind::ScrollBar:
        break;
    }
}

bool ButtonInput(WindowState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    if ((state.style & WS_DISABLED) || (state.style & BS_TYPEMASK) == BS_GROUPBOX)
        return false;
    CPoint point(GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam));
    switch (message)
    {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONDBLCLK:
        state.tracking = state.trackingInside = true;
        state.peer->setFocus(Qt::MouseFocusReason);
        state.peer->update();
        return true;
    case WM_MOUSEMOVE:
        if (state.tracking && state.trackingInside != static_cast<bool>(ClientRect(state).PtInRect(point)))
        {
            state.trackingInside = !state.trackingInside;
            state.peer->update();
        }
        return true;
    case WM_LBUTTONUP:
    {
        bool clicked = state.tracking && ClientRect(state).PtInRect(point);
        state.tracking = state.trackingInside = false;
        state.peer->update();
        if (clicked)
            Click(state);
        return true;
    }
    case WM_KEYUP:
        if (wParam == VK_SPACE)
            Click(state);
        return true;
    case WM_KEYDOWN:
        return MoveInRadioGroup(state, wParam);
    case WM_KILLFOCUS:
        state.tracking = state.trackingInside = false;
        state.peer->update();
        return true;
    default:
        return false;
    }
}
