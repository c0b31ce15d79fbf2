#include "tests/ui/TestDialogs.h"

#include "platform/ui/CBitmap.h"
#include "platform/ui/CPen.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowImage.h"

#include "platform/ui/Cursor.h"

#include <string>

namespace
{
// clang-format off
const DialogControl kPopupControls[] = {
    {IDC_TEXT,     WC_STATIC,      "Hello", WS_VISIBLE | SS_LEFT,                     0, 4, 4, 40, 10, 0},
    {IDC_PUSH,     WC_BUTTON,      "Push",  WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,  0, 4, 20, 40, 14, 0},
    {IDC_OWNER,    WC_BUTTON,      "Own",   WS_VISIBLE | BS_OWNERDRAW,                0, 50, 20, 40, 14, 0},
    {IDC_NOTIFY,   WC_STATIC,      "Flag",  WS_VISIBLE | SS_NOTIFY,                   0, 50, 4, 20, 10, 0},
    {IDC_LIST,     WC_LISTBOX,     "",      WS_VISIBLE | LBS_NOTIFY | WS_VSCROLL,     0, 4, 40, 40, 30, 0},
    {IDC_PROGRESS, PROGRESS_CLASS, "",      WS_VISIBLE,                               0, 50, 40, 40, 8, 0},
    {IDC_PICTURE,  WC_STATIC,      "",      WS_VISIBLE | SS_BITMAP | SS_CENTERIMAGE,  0, 50, 52, 20, 12, IDB_TEST_PICTURE},
    {IDC_AREA,     WC_STATIC,      "",      WS_VISIBLE,                               0, 4, 74, 92, 20, 0},
    {IDC_NUMBER,   WC_EDIT,        "12",    WS_VISIBLE | ES_NUMBER | WS_TABSTOP,      0, 4, 96, 40, 12, 0},
    {IDC_SPIN,     "msctls_updown32", "",   WS_VISIBLE | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ALIGNRIGHT, 0, 0, 0, 10, 12, 0},
    {IDC_CHOICE,   WC_COMBOBOX,    "",      WS_VISIBLE | CBS_DROPDOWNLIST | WS_TABSTOP, 0, 50, 96, 40, 40, 0},
};
const DialogTemplate kPopup = {IDD_TEST_POPUP, WS_POPUP | WS_BORDER | WS_SYSMENU, 0, 0, 0, 100, 112, "Test",
                               "Arial", 10, kPopupControls, 11};

const DialogControl kChildControls[] = {
    {IDC_CHILD_TEXT, WC_STATIC, "Page", WS_VISIBLE | SS_LEFT, 0, 2, 2, 30, 8, 0},
};
const DialogTemplate kChild = {IDD_TEST_CHILD, WS_CHILD | WS_VISIBLE, 0, 0, 0, 60, 14, "", "Arial", 10,
                               kChildControls, 1};
// clang-format on

} // namespace

void DrawOnBitmap(CBitmap& bitmap, const std::function<void(CDC&)>& draw)
{
    CDC dc;
    dc.CreateCompatibleDC(nullptr);
    CBitmap* old = dc.SelectObject(&bitmap);
    draw(dc);
    dc.SelectObject(old);
}

std::string TestPictureBytes(COLORREF ground)
{
    CBitmap bitmap;
    bitmap.CreateBitmap(16, 8);
    DrawOnBitmap(bitmap,
                 [ground](CDC& dc)
                 {
                     dc.FillSolidRect(0, 0, 16, 8, ground);
                     dc.FillSolidRect(2, 2, 4, 4, RGB(0, 0, 255));
                 });
    return EncodeBitmapAsPng(bitmap);
}

void RegisterTestResources()
{
    static const std::string picture = TestPictureBytes(kPictureKey);
    RegisterDialogTemplate(&kPopup);
    RegisterDialogTemplate(&kChild);
    RegisterBitmapResource(IDB_TEST_PICTURE, reinterpret_cast<const unsigned char*>(picture.data()),
                           picture.size());
}

// clang-format off
BEGIN_MESSAGE_MAP(TestDialog, CDialog)
    ON_WM_CTLCOLOR()
    ON_WM_DRAWITEM()
    ON_WM_LBUTTONDOWN()
    ON_WM_TIMER()
    ON_WM_SETCURSOR()
    ON_BN_CLICKED(IDC_PUSH, &TestDialog::OnPush)
    ON_BN_CLICKED(IDC_OWNER, &TestDialog::OnOwner)
    ON_STN_CLICKED(IDC_NOTIFY, &TestDialog::OnNotifyClicked)
    ON_LBN_SELCHANGE(IDC_LIST, &TestDialog::OnListChange)
    ON_CONTROL(EN_CHANGE, IDC_NUMBER, &TestDialog::OnNumberChange)
    ON_CONTROL(CBN_SELCHANGE, IDC_CHOICE, &TestDialog::OnChoiceChange)
    ON_MESSAGE(WM_VSCROLL, &TestDialog::OnVScroll)
END_MESSAGE_MAP()
// clang-format on

void TestDialog::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    if (GetTemplateId() != IDD_TEST_POPUP)
        return;
    DDX_Control(dx, IDC_TEXT, m_text);
    DDX_Control(dx, IDC_PUSH, m_push);
    DDX_Control(dx, IDC_OWNER, m_owner);
    DDX_Control(dx, IDC_NOTIFY, m_notify);
    DDX_Control(dx, IDC_LIST, m_list);
    DDX_Control(dx, IDC_PROGRESS, m_progress);
    DDX_Control(dx, IDC_AREA, m_area);
    DDX_Control(dx, IDC_NUMBER, m_number);
    DDX_Control(dx, IDC_CHOICE, m_choice);
    DDX_Control(dx, IDC_SPIN, m_spin);
}

BOOL TestDialog::PreTranslateMessage(MSG* msg)
{
    if (preTranslate && preTranslate(msg))
        return TRUE;
    return CDialog::PreTranslateMessage(msg);
}

void TestDialog::OnCancel()
{
    log.push_back("cancel");
    if (!ignoreCancel)
        CDialog::OnCancel();
}

HBRUSH TestDialog::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    HBRUSH brush = CDialog::OnCtlColor(dc, wnd, ctlColor);
    if (ctlColor == CTLCOLOR_DLG)
        return m_dialogBrush;
    if (wnd && wnd->GetDlgCtrlID() == IDC_TEXT)
    {
        dc->SetBkMode(TRANSPARENT);
        dc->SetTextColor(kTextColor);
        return m_textBrush;
    }
    return brush;
}

void TestDialog::OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem)
{
    if (id != IDC_OWNER)
        return CDialog::OnDrawItem(id, drawItem);
    drawn.push_back(*drawItem);
    CDC* dc = CDC::FromHandle(drawItem->hDC);
    COLORREF fill = (drawItem->itemState & ODS_SELECTED) ? RGB(0, 0, 0) : RGB(255, 255, 0);
    dc->FillSolidRect(&drawItem->rcItem, fill);
}

void TestDialog::OnLButtonDown(UINT flags, CPoint point)
{
    log.push_back("dialog down " + std::to_string(point.x) + "," + std::to_string(point.y));
    CDialog::OnLButtonDown(flags, point);
}

void TestDialog::OnTimer(UINT_PTR id)
{
    if (onTimer)
        onTimer(id);
    CDialog::OnTimer(id);
}

BOOL TestDialog::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    if (!busy)
        return CDialog::OnSetCursor(wnd, hitTest, message);
    ::SetCursor(LoadStandardCursor(IDC_WAIT));
    return TRUE;
}
