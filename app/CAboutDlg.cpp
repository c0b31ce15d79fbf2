/*
 * Fills the About box in its owner's UI language when it opens, bolds its texts, and paints the
 * controls on the owner's background brush. Both steps go through Owner(). When the parent is not
 * a CUpdaterDlg, the box falls back on English and on the dialog's default colours.
 */
#include "app/CAboutDlg.h"

#include "app/CUpdaterDlg.h"
#include "res/ResourceIds.h"
#include "text/StatusTexts.h"
#include "text/TextFunctions.h"

namespace
{
constexpr int kVersionMajor = 1;
constexpr int kVersionMinor = 2;
} // namespace

BEGIN_MESSAGE_MAP(CAboutDlg, CDialog)
ON_WM_CTLCOLOR()
END_MESSAGE_MAP()

CAboutDlg::CAboutDlg(CWnd* parent) : CDialog(IDD_ABOUTBOX, parent) {}

CAboutDlg::~CAboutDlg() = default;

void CAboutDlg::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_ABOUT_PICTURE, m_picture);
    DDX_Control(dx, IDC_ABOUT_TITLE, m_titleText);
    DDX_Control(dx, IDC_ABOUT_SECOND_LINE, m_secondLineText);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDC_ABOUT_HELP, m_helpButton);
}

// dynamic_cast gives null for a missing parent or a parent of another class, so both callers test
// the result before use.
CUpdaterDlg* CAboutDlg::Owner() const
{
    return dynamic_cast<CUpdaterDlg*>(GetParent());
}

BOOL CAboutDlg::OnInitDialog()
{
    CDialog::OnInitDialog();
    CUpdaterDlg* owner = Owner();
    const int language = owner ? owner->UiLanguage() : UI_LANG_ENGLISH;
    // The version comes from kVersionMajor and kVersionMinor, so the title reads as the product
    // title, the version word, then "1.2".
    m_titleText.SetWindowText(CString::Formatted("%s %s %d.%d%s", GetTextProductTitle(language),
                                                 GetTextVersion(language), kVersionMajor, kVersionMinor, ""));
    m_secondLineText.SetWindowText(GetTextCopyright(language));
    m_okButton.SetWindowText(GetTextOk(language));
    m_pictureBitmap.LoadBitmap(IDB_INFORMATION);
    m_picture.SetBitmap(m_pictureBitmap);
    LOGFONT logFont;
    // The bold font is built only when the dialog font and its LOGFONT can be read; otherwise the
    // controls keep the dialog font. m_boldFont is a member so it lives as long as the controls
    // that use it.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        m_titleText.SetFont(&m_boldFont);
        m_secondLineText.SetFont(&m_boldFont);
        m_okButton.SetFont(&m_boldFont);
    }
    // The help button gets its label but is disabled and hidden, so it can never take a click.
    m_helpButton.SetWindowText(GetTextOnlineHelp(language));
    m_helpButton.EnableWindow(FALSE);
    m_helpButton.ShowWindow(SW_HIDE);
    return TRUE;
}

HBRUSH CAboutDlg::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    CUpdaterDlg* owner = Owner();
    if (!owner)
        return CDialog::OnCtlColor(dc, wnd, ctlColor);
    // A transparent background mode lets each control's text sit on the owner's brush, which is
    // returned for the dialog and for every control.
    dc->SetBkMode(TRANSPARENT);
    return owner->BackgroundBrush();
}
