#include "appservices/CDialogMessageBox.h"

#include "appservices/MainWindowHost.h"
#include "platform/core/Clock.h"
#include "platform/ui/Cursor.h"
#include "platform/ui/MessageLoop.h"
#include "res/ResourceIds.h"

#include <algorithm>
#include <iterator>

namespace
{
constexpr int kHoldProduct = 0x3020;
constexpr DWORD kHoldMilliseconds = 10000;
// The hold yields the processor this long between passes over the messages.
constexpr DWORD kPumpSliceMilliseconds = 5;

// clang-format off
// Sorted, for the binary search.
const int kWorkerFamilyProducts[] = {
    0x2030,
    0x3030, 0x3032, 0x3040, 0x3050, 0x3052, 0x3060, 0x3070, 0x3072, 0x3080, 0x3082, 0x3085,
    0x3110, 0x3112, 0x3114, 0x3116, 0x3118, 0x3124, 0x3126, 0x3127, 0x3128, 0x3130, 0x3132, 0x3134,
    0x3136, 0x3140, 0x3142, 0x3143, 0x3144, 0x3146, 0x3148, 0x3150, 0x3152, 0x3154, 0x3156, 0x3162,
    0x3170,
    0x3210, 0x3211, 0x3212, 0x3213, 0x3214, 0x3215, 0x3216, 0x3217, 0x3218, 0x3219, 0x321A, 0x321B,
    0x321C, 0x321D, 0x3221, 0x3223, 0x3232, 0x3233, 0x3240, 0x3260, 0x3264,
    0x3300, 0x3310, 0x3320, 0x3330, 0x3340, 0x3341, 0x3342, 0x3343, 0x3350, 0x3360, 0x3370, 0x3380,
    0x3400, 0x3410, 0x3420, 0x3430, 0x3500, 0x3540, 0x3550, 0x3560, 0x3570, 0x3701, 0x3800, 0x3900,
    0x4023, 0x4050, 0x4210, 0x4310, 0x4330, 0x4350, 0x4410, 0x4430, 0x4510, 0x4530, 0x4610,
    0x4D06, 0x4D16, 0x4D76, 0x4D86,
    0x5320, 0x5330, 0x5345, 0x5410, 0x5412, 0x5414, 0x5416, 0x5418, 0x5420, 0x5424, 0x5426, 0x5428,
    0x5430, 0x5432, 0x5434, 0x5440, 0x5441, 0x5442, 0x5443, 0x5444, 0x5445, 0x5451,
    0x5510, 0x5520, 0x5522, 0x5524, 0x5526, 0x5530, 0x5532, 0x5534, 0x5536, 0x5538, 0x5550, 0x5552,
    0x5553, 0x5560, 0x5562, 0x5564, 0x5570, 0x5576, 0x5580, 0x5590, 0x5591, 0x5592, 0x5593, 0x5594,
    0x5595, 0x5596, 0x5597, 0x5598, 0x5600, 0x5610, 0x5611, 0x5612, 0x5620, 0x5621, 0x5622, 0x5623,
    0x5624, 0x5630, 0x5632, 0x5710, 0x5720, 0x5910, 0x5920,
    0x6010, 0x6012, 0x6014, 0x6016, 0x6018, 0x6020, 0x6022, 0x6024, 0x6026, 0x6028, 0x6030, 0x6032,
    0x6034, 0x6036, 0x6038, 0x6039, 0x6042, 0x6112, 0x6114, 0x6210, 0x6310, 0x6320, 0x6322, 0x6330,
    0x6335, 0x6340, 0x6400, 0x6461, 0x6481, 0x6491, 0x6500, 0x6510, 0x6600, 0x6610, 0x6620, 0x6700,
    0x6800, 0x6801, 0x6802, 0x6803, 0x6804, 0x6805, 0x6806, 0x6807, 0x6808, 0x6810, 0x6811, 0x6812,
    0x6814, 0x6815, 0x6816, 0x6817, 0x6821, 0x6822, 0x6824, 0x6825, 0x6828, 0x6831, 0x6838, 0x6839,
    0x683A, 0x6840, 0x6841, 0x6845, 0x6846, 0x6847, 0x6848, 0x6900, 0x6910,
    0x6A01, 0x6A02, 0x6A03, 0x6A04,
};
// clang-format on
} // namespace

bool IsWorkerFamilyProduct(int productId)
{
    return std::binary_search(std::begin(kWorkerFamilyProducts), std::end(kWorkerFamilyProducts), productId);
}

BEGIN_MESSAGE_MAP(CDialogMessageBox, CDialog)
ON_WM_CTLCOLOR()
ON_WM_SETCURSOR()
END_MESSAGE_MAP()

CDialogMessageBox::CDialogMessageBox(CWnd* parent) : CDialog(IDD_MESSAGE_BOX, parent) {}

CDialogMessageBox::~CDialogMessageBox()
{
    DestroyWindow();
}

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
    if (owner && m_ownerIsGrandparent)
        owner = owner->GetParent();
    return dynamic_cast<MainWindowHost*>(owner);
}

void CDialogMessageBox::SetUpButton(CButton& button, BOOL hasCaption, const CString& caption)
{
    if (hasCaption)
        button.SetWindowText(caption);
    button.EnableWindow(hasCaption);
    button.ShowWindow(hasCaption ? SW_SHOW : SW_HIDE);
}

BOOL CDialogMessageBox::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONT logFont;
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control : {static_cast<CWnd*>(&m_textStatic), static_cast<CWnd*>(&m_okButton),
                              static_cast<CWnd*>(&m_cancelButton), static_cast<CWnd*>(&m_thirdButton)})
            control->SetFont(&m_boldFont);
    }
    m_textStatic.SetWindowText(m_text);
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
    owner.m_holdNextConfirm = FALSE;
    m_okButton.EnableWindow(FALSE);
    owner.m_busy = TRUE;
    m_holding = true;
    PumpMessagesFor(kHoldMilliseconds);
    m_holding = false;
    owner.m_busy = FALSE;
    m_okButton.EnableWindow(TRUE);
}

void CDialogMessageBox::OnOK()
{
    // Enter while OK is held is the same press again.
    if (!m_hasOkButton || m_holding)
        return;
    MainWindowHost* owner = Owner();
    if (owner && owner->m_device.m_productId == kHoldProduct && owner->m_holdNextConfirm == 1)
        HoldBeforeConfirm(*owner);
    if (owner && owner->m_workerWaitsForOk == 1)
    {
        // The worker thread polling the flag continues.
        owner->m_workerWaitsForOk = FALSE;
        if (!IsWorkerFamilyProduct(owner->m_device.m_productId))
            owner->StartDfuUpdate();
    }
    EndDialog(IDOK);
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
    dc->SetBkMode(TRANSPARENT);
    return m_iconKind ? owner->m_alertBrush : owner->m_backgroundBrush;
}

BOOL CDialogMessageBox::OnSetCursor(CWnd* wnd, UINT hitTest, UINT message)
{
    MainWindowHost* owner = Owner();
    if (!owner || !owner->m_busy)
        return CDialog::OnSetCursor(wnd, hitTest, message);
    SetCursor(LoadStandardCursor(IDC_WAIT));
    return TRUE;
}

void CDialogMessageBox::PumpMessagesFor(DWORD milliseconds)
{
    const DWORD start = GetTickCount();
    for (;;)
    {
        PumpMessages();
        DWORD elapsed = GetTickCount() - start;
        if (elapsed >= milliseconds)
            return;
        Sleep(std::min(kPumpSliceMilliseconds, milliseconds - elapsed));
    }
}
