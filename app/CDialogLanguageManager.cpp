/*
 * Runs the manager-language dialog. At init it binds one name static per row of
 * g_languageDialogRows, bolds the texts, and labels everything in m_language. A click on any
 * control of a row sets m_language to that row's language and relabels the dialog at once.
 * ApplyLanguageToControls also moves the radio check to match.
 */
#include "app/CDialogLanguageManager.h"

#include "res/LanguageDialogRows.h"
#include "res/ResourceIds.h"
#include "text/LanguageNames.h"
#include "text/TextFunctions.h"

BEGIN_MESSAGE_MAP(CDialogLanguageManager, CDialog)
// Every row control (radio 1144 up to name 1183) reports its click here.
ON_COMMAND_RANGE(1144, 1183, &CDialogLanguageManager::OnSelectLanguage)
END_MESSAGE_MAP()

CDialogLanguageManager::CDialogLanguageManager(CWnd* parent) : CDialog(IDD_LANGUAGE_MANAGER, parent) {}

CDialogLanguageManager::~CDialogLanguageManager() = default;

void CDialogLanguageManager::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_LANGUAGE_GROUP, m_languageGroup);
    // Rows come from g_languageDialogRows in table order, so m_languageNames[row] belongs to that
    // table row.
    for (int row = 0; row < LANGUAGE_DIALOG_ROW_COUNT; ++row)
        DDX_Control(dx, g_languageDialogRows[row].nameId, m_languageNames[row]);
    DDX_Control(dx, IDC_LANGUAGE_APPLY_TO_FIRMWARE, m_applyToFirmwareCheck);
    DDX_Control(dx, IDOK, m_okButton);
    DDX_Control(dx, IDCANCEL, m_cancelButton);
}

BOOL CDialogLanguageManager::OnInitDialog()
{
    CDialog::OnInitDialog();
    LOGFONT logFont;
    // Bolding happens only when the dialog font and its LOGFONT can be read; m_boldFont lives as
    // long as the controls.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        m_languageGroup.SetFont(&m_boldFont);
        for (CStatic& name : m_languageNames)
            name.SetFont(&m_boldFont);
        m_applyToFirmwareCheck.SetFont(&m_boldFont);
        m_okButton.SetFont(&m_boldFont);
        m_cancelButton.SetFont(&m_boldFont);
    }
    // The first labels use the m_language set by the caller before DoModal.
    ApplyLanguageToControls();
    return TRUE;
}

void CDialogLanguageManager::OnSelectLanguage(UINT id)
{
    // Each row is matched on its radio, flag or name id, and the first match wins. An id in the
    // command range that matches no row changes nothing.
    for (const LanguageDialogRow& row : g_languageDialogRows)
        if (static_cast<int>(id) == row.radioId || static_cast<int>(id) == row.flagId ||
            static_cast<int>(id) == row.nameId)
        {
            m_language = row.language;
            ApplyLanguageToControls();
            return;
        }
}

void CDialogLanguageManager::ApplyLanguageToControls()
{
    const int language = m_language;
    m_languageGroup.SetWindowText(GetTextManagerSoftwareLanguage(language));
    for (int row = 0; row < LANGUAGE_DIALOG_ROW_COUNT; ++row)
        m_languageNames[row].SetWindowText(GetLanguageName(g_languageDialogRows[row].language, language));
    m_okButton.SetWindowText(GetTextOk(language));
    m_cancelButton.SetWindowText(GetTextCancel(language));
    // A language outside the thirteen checks the English row.
    const int checked = language >= 0 && language < UI_LANG_COUNT ? language : UI_LANG_ENGLISH;
    for (const LanguageDialogRow& row : g_languageDialogRows)
        if (auto* radio = dynamic_cast<CButton*>(GetDlgItem(row.radioId)))
            radio->SetCheck(row.language == checked ? BST_CHECKED : BST_UNCHECKED);
}
