/*
 * A modal message box with up to three buttons. The Setup calls store text, icon kind and captions
 * before DoModal. At init the fonts turn bold, the picture follows the icon kind, and only buttons
 * with a caption are shown; the layout follows m_size. For a device whose product id is
 * kHoldProduct, when the owner's HoldsNextConfirm is 1, OK is held for ten seconds as an owner
 * run, then confirms by itself. Colours and cursor come from the owner, a MainWindowHost found as
 * the parent or grandparent.
 */
#include "appservices/CDialogMessageBox.h"

#include "appservices/MainWindowHost.h"
#include "appservices/PageBusyCursor.h"
#include "res/ResourceIds.h"

namespace
{
constexpr int kHoldProduct = 0x3020;
constexpr UINT kHoldMilliseconds = 10000;
constexpr UINT_PTR kHoldTimer = 1;
} // namespace

BEGIN_MESSAGE_MAP(CDialogMessageBox, CDialog)
ON_WM_CTLCOLOR()
ON_WM_SETCURSOR()
ON_WM_TIMER()
END_MESSAGE_MAP()

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

CDialogMessageBox::~CDialogMessageBox()
{
    DestroyWindow();
}

// The null third caption means no third button.
CDialogMessageBox* CDialogMessageBox::Setup(LPCTSTR text, int iconKind, LPCTSTR cancelCaption,
                                            LPCTSTR okCaption, const SIZE* size)
{
    return SetupWithThirdButton(text, iconKind, nullptr, cancelCaption, okCaption, size);
}

CDialogMessageBox* CDialogMessageBox::SetupWithThirdButton(LPCTSTR text, int iconKind, LPCTSTR thirdCaption,
                                                           LPCTSTR cancelCaption, LPCTSTR okCaption,
                                                           const SIZE* size)
{
    return SetupEx(text, iconKind, thirdCaption, cancelCaption, okCaption, size, FALSE);
}

CDialogMessageBox* CDialogMessageBox::SetupEx(LPCTSTR text, int iconKind, LPCTSTR thirdCaption,
                                              LPCTSTR cancelCaption, LPCTSTR okCaption, const SIZE* size,
                                              BOOL ownerIsGrandparent)
{
    // A null caption marks its button absent; a null size keeps the earlier m_size.
    m_text = text ? text : "";
    m_iconKind = iconKind;
    m_hasThirdButton = thirdCaption != nullptr;
    m_thirdButtonText = thirdCaption ? thirdCaption : "";
    m_hasCancelButton = cancelCaption != nullptr;
    m_cancelButtonText = cancelCaption ? cancelCaption : "";
    m_hasOkButton = okCaption != nullptr;
    m_okButtonText = okCaption ? okCaption : "";
    if (size)
        m_size = *size;
    m_ownerIsGrandparent = ownerIsGrandparent;
    return this;
}

void CDialogMessageBox::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_MESSAGE_PICTURE, m_picture);
    DDX_Control(dx, IDC_MESSAGE_TEXT, m_textStatic);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
    DDX_Control(dx, IDC_MESSAGE_THIRD, m_thirdButton);
}

MainWindowHost* CDialogMessageBox::Owner() const
{
    CWnd* owner = GetParent();
    // Without a MainWindowHost above, dynamic_cast yields null and the box falls back to plain
    // dialog colours, cursor and confirm.
    if (owner && m_ownerIsGrandparent)
        owner = owner->GetParent();
    return dynamic_cast<MainWindowHost*>(owner);
}

void CDialogMessageBox::SetUpButton(CButton& button, BOOL hasCaption, const CString& caption)
{
    if (hasCaption)
        button.SetWindowText(caption);
    // A button without a caption is hidden and disabled; OnOK and OnCancel check the same flags
    // for Enter and Esc.
    button.EnableWindow(hasCaption);
    button.ShowWindow(hasCaption ? SW_SHOW : SW_HIDE);
}

BOOL CDialogMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONT logFont;
    // The bold font is a member, so it lives as long as the controls use it; if the dialog font
    // cannot be read, the controls keep their font.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control : {static_cast<CWnd*>(&m_textStatic), static_cast<CWnd*>(&m_okButton),
                              static_cast<CWnd*>(&m_cancelButton), static_cast<CWnd*>(&m_thirdButton)})
            control->SetFont(&m_boldFont);
    }
    m_textStatic.SetWindowText(m_text);
    // A nonzero iconKind picks the alert picture here and the alert brush in OnCtlColor.
    m_pictureBitmap.LoadBitmap(m_iconKind ? IDB_ALERT : IDB_INFORMATION);
    m_picture.SetBitmap(m_pictureBitmap);
    SetUpButton(m_cancelButton, m_hasCancelButton, m_cancelButtonText);
    SetUpButton(m_okButton, m_hasOkButton, m_okButtonText);
    SetUpButton(m_thirdButton, m_hasThirdButton, m_thirdButtonText);
    LayOut();
    // The third button is never shown: its caption only reserves the button row.
    m_thirdButton.EnableWindow(FALSE);
    m_thirdButton.ShowWindow(SW_HIDE);
    // The box leaves the keyboard focus where it was (Enter and Esc reach the
    // box anyway); Tab enters its buttons.
    return FALSE;
}

void CDialogMessageBox::LayOut()
{
    // A size of zero takes the window's own. For 400 by 150 the text is 276 wide and 66 high with
    // buttons (110 without); OK sits at x 265, Cancel at 149, the third at 34, all at y 106 and
    // 115 wide.
    if (m_size.cx <= 0 || m_size.cy <= 0)
    {
        CRect window;
        GetWindowRect(&window);
        m_size = window.Size();
    }
    const int w = m_size.cx, h = m_size.cy;
    SetWindowPos(nullptr, 0, 0, w, h, SWP_NOMOVE | SWP_NOZORDER);
    bool hasButtons = m_hasOkButton || m_hasCancelButton || m_hasThirdButton;
    m_picture.MoveWindow(20, 20, 64, 64);
    m_textStatic.MoveWindow(104, 20, w - 124, hasButtons ? h - 84 : h - 40);
    m_okButton.MoveWindow(w - 135, h - 44, 115, 24);
    m_cancelButton.MoveWindow(w - 251, h - 44, 115, 24);
    m_thirdButton.MoveWindow(w - 366, h - 44, 115, 24);
}

void CDialogMessageBox::HoldBeforeConfirm(MainWindowHost& owner)
{
    // OK is disabled and m_holding set, so clicks, Enter and Esc do nothing until the timer fires;
    // RunStarted pairs with RunEnded in EndHold.
    owner.NextConfirmHoldDone();
    m_okButton.EnableWindow(FALSE);
    owner.RunStarted();
    m_holding = true;
    SetTimer(kHoldTimer, kHoldMilliseconds);
}

void CDialogMessageBox::EndHold()
{
    KillTimer(kHoldTimer);
    m_holding = false;
    // The owner is looked up again here rather than kept from the start of the hold.
    MainWindowHost* owner = Owner();
    if (owner)
        owner->RunEnded();
    m_okButton.EnableWindow(TRUE);
    Confirm(owner);
}

void CDialogMessageBox::Confirm(MainWindowHost* owner)
{
    if (owner)
        owner->MessageBoxConfirmed();
    EndDialog(IDOK);
}

void CDialogMessageBox::OnOK()
{
    // Enter while OK is held is the same press again.
    if (!m_hasOkButton || m_holding)
        return;
    MainWindowHost* owner = Owner();
    // Only the device product id and a HoldsNextConfirm of exactly 1 start a hold; every other OK
    // confirms at once.
    if (owner && owner->Device().m_productId == kHoldProduct && owner->HoldsNextConfirm() == 1)
    {
        HoldBeforeConfirm(*owner);
        return;
    }
    Confirm(owner);
}

void CDialogMessageBox::OnTimer(UINT_PTR id)
{
    // A timer that fires after the hold has ended does nothing.
    if (id == kHoldTimer && m_holding)
        EndHold();
}

void CDialogMessageBox::OnCancel()
{
    // While OK is held the box is already confirmed.
    if (m_hasCancelButton && !m_holding)
        EndDialog(IDCANCEL);
}

HBRUSH CDialogMessageBox::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    MainWindowHost* owner = Owner();
    if (!owner)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    // Transparent text drawing lets the owner's brush show behind the text.
    dc->SetBkMode(TRANSPARENT);
    return m_iconKind ? owner->AlertBrush() : owner->BackgroundBrush();
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    MainWindowHost* owner = Owner();
    // The owner's busy cursor comes first; otherwise the dialog's own handling decides.
    return (owner && SetPageBusyCursor(*owner)) || CDialog::OnSetCursor(wnd, hitTest, message);
}
