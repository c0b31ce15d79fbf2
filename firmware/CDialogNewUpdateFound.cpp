/*
 * Asks whether to download and flash the server's newer firmware. On init it bolds the controls,
 * shrinks the language drop-down, fills the texts in the host's UI language, formats both versions
 * by product and release type, and copies the update page's voice-prompt language list into its
 * own combo. The page's combo is held by reference. It is read at init and written back only
 * through OnOK, so closing with NO leaves the page's choice as it was.
 */
#include "firmware/CDialogNewUpdateFound.h"

#include "firmware/FirmwarePageHost.h"
#include "model/FirmwareVersion.h"
#include "res/ResourceIds.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"
#include "text/TextFunctionsTable.h"

namespace
{
// clang-format off
// The German and Italian messages end in a blank; the Chinese and Finnish labels use the full-width colon.
LanguageTexts g_textMessage = {
    /* en */ "New firmware is now available.\nWould you like to download it from the server and update onto it?",
    /* fr */ "Un nouveau micrologiciel est à présent disponible.\nVoulez-vous le télécharger à partir du serveur et procéder à la mise à jour?",
    /* de */ "Neue Firmware jetzt verfügbar.\nVom Server herunterladen und aktualisieren? ",
    /* it */ "Nuovo firmware disponibile.\nSi desidera scaricarlo e procedere con l'aggiornamento? ",
    /* ja */ "新しいファームウェアを利用可能。\n新しいファームウェアをサーバからダウンロードして更新しますか？",
    /* ko */ "최신 펌웨어로 업데이트 할 수 있습니다.\n서버에서 최신 펌웨어를 다운로드 해서 업데이트 하시겠습니까?",
    /* es */ "Hay nuevo firmware disponible.\n¿Desea descargarlo del servidor y actualizar a él?",
    /* nl */ "Er is nu nieuwe firmware beschikbaar. \nWilt u de firmware downloaden van de server en de nieuwe versie bijwerken?",
    /* ru */ "Доступна новая версия прошивки.\nЗагрузить с сервера и обновить?",
    /* zh */ "新固件现在可用。\n您是否要从服务器上下载并进行更新？",
    /* fi */ "Uusi laiteohjelmisto on nyt saatavissa.\nHaluatko ladata sen palvelimelta ja päivittää sen edellisen päälle?",
    /* cs */ "Nyní je k dispozici nový firmware. \nChcete jej stáhnout ze serveru a provést aktualizaci?",
    /* pl */ "Dostępne jest teraz nowe oprogramowanie układowe. \nCzy chciałbyś pobrać je z serwera i zaktualizować je na nim?",
};
// Thirteen entries in the same language order as g_textMessage. Each ends in "v" because
// ShowVersions writes bare numbers into the value controls.
LanguageTexts g_textCurrentVersion = {
    /* en */ "Current version: v",
    /* fr */ "Version actuelle: v",
    /* de */ "Aktuelle Version: v",
    /* it */ "Versione attuale: v",
    /* ja */ "現在のバージョン: v",
    /* ko */ "현재 버전: v",
    /* es */ "Versión actual: v",
    /* nl */ "Huidige versie: v",
    /* ru */ "Текущая версия: v",
    /* zh */ "当前版本：v",
    /* fi */ "Nykyinen versio：v",
    /* cs */ "Nejnovější verze: v",
    /* pl */ "Bieżąca wersja: v",
};
LanguageTexts g_textNewVersion = {
    /* en */ "New version: v",
    /* fr */ "Nouvelle version: v",
    /* de */ "Neue Version: v",
    /* it */ "Nuova versione: v",
    /* ja */ "新しいバージョン: v",
    /* ko */ "최신 버전: v",
    /* es */ "Versión nueva: v",
    /* nl */ "Nieuwe versie: v",
    /* ru */ "Новая версия: v",
    /* zh */ "新版本：v",
    /* fi */ "Uusi versio：v",
    /* cs */ "Nová verze: v",
    /* pl */ "Nowa wersja: v",
};
// clang-format on

// The third part of a version: its number, ".0" for the products that always show one, else nothing.
CString NumberSuffix(int productId, int number)
{
    // Number 3 gives ".3". Number 0 gives ".0" for these two product ids and "" for any other, so
    // 2.1 shows as "2.1" or "2.1.0".
    if (number != 0 || productId == 0x5345 || productId == 0x5346)
        return CString::Formatted(".%d", number);
    return CString();
}

CString FourParts(const FirmwareVersion& v)
{
    return CString::Formatted("%d.%d.%d.%d", v.m_releaseType, v.m_number, v.m_major, v.m_minor);
}
} // namespace

// clang-format off
BEGIN_MESSAGE_MAP(CDialogNewUpdateFound, CDialog)
    ON_WM_CTLCOLOR()
    ON_BN_CLICKED(IDOK, &CDialogNewUpdateFound::OnBnClickedYes)
END_MESSAGE_MAP()
// clang-format on

CDialogNewUpdateFound::CDialogNewUpdateFound(FirmwarePageHost& host, const FirmwareVersion& serverVersion,
                                             CComboBox& pageLanguages)
    : CDialog(IDD_NEW_UPDATE_FOUND, &host), m_host(host), m_serverVersion(serverVersion),
      m_pageLanguages(pageLanguages)
{
}

FirmwarePageHost& CDialogNewUpdateFound::Main() const
{
    return m_host;
}

void CDialogNewUpdateFound::DoDataExchange(CDataExchange* dx)
{
    CDialog::DoDataExchange(dx);
    DDX_Control(dx, IDC_NEW_UPDATE_PICTURE, m_pictureStatic);
    DDX_Control(dx, IDC_NEW_UPDATE_MESSAGE, m_messageStatic);
    DDX_Control(dx, IDC_NEW_UPDATE_CURRENT_LABEL, m_currentVersionLabel);
    DDX_Control(dx, IDC_NEW_UPDATE_NEW_LABEL, m_newVersionLabel);
    DDX_Control(dx, IDC_NEW_UPDATE_CURRENT_VALUE, m_currentVersionValue);
    DDX_Control(dx, IDC_NEW_UPDATE_NEW_VALUE, m_newVersionValue);
    DDX_Control(dx, IDC_NEW_UPDATE_LANGUAGE, m_languageCombo);
    DDX_Control(dx, IDOK, m_yesButton);
    DDX_Control(dx, IDCANCEL, m_noButton);
    DDX_Control(dx, IDC_NEW_UPDATE_LANGUAGE_LABEL, m_languageLabel);
}

CString CDialogNewUpdateFound::GetMessageText() const
{
    return SelectText(g_textMessage, Main().UiLanguage());
}

CString CDialogNewUpdateFound::GetCurrentVersionLabelText() const
{
    return SelectText(g_textCurrentVersion, Main().UiLanguage());
}

CString CDialogNewUpdateFound::GetNewVersionLabelText() const
{
    return SelectText(g_textNewVersion, Main().UiLanguage());
}

BOOL CDialogNewUpdateFound::OnInitDialog()
{
    // The base call runs DoDataExchange, which attaches the members to their controls; every call
    // below needs that to have happened first.
    CDialog::OnInitDialog();
    LOGFONT logFont{};
    // The bold font is a member because the controls keep using it after this method returns. If
    // the dialog font cannot be read, the controls keep the template's font. The picture is never
    // switched to bold.
    if (CFont* font = GetFont(); font && font->GetLogFont(&logFont))
    {
        logFont.lfWeight = FW_BOLD;
        m_boldFont.CreateFontIndirect(&logFont);
        for (CWnd* control :
             {static_cast<CWnd*>(&m_messageStatic), static_cast<CWnd*>(&m_currentVersionLabel),
              static_cast<CWnd*>(&m_newVersionLabel), static_cast<CWnd*>(&m_currentVersionValue),
              static_cast<CWnd*>(&m_newVersionValue), static_cast<CWnd*>(&m_languageCombo),
              static_cast<CWnd*>(&m_languageLabel), static_cast<CWnd*>(&m_yesButton),
              static_cast<CWnd*>(&m_noButton)})
            control->SetFont(&m_boldFont, TRUE);
    }
    // The template's height of the drop-down list includes its open list; closed it is as high as a button.
    CRect combo, button;
    m_languageCombo.GetWindowRect(&combo);
    m_yesButton.GetWindowRect(&button);
    // GetWindowRect gives screen coordinates, while MoveWindow on a child takes the dialog's
    // client coordinates. For example, a 120-high template combo next to a 23-high button ends up
    // 23 high.
    ScreenToClient(&combo);
    combo.bottom = combo.top + button.Height();
    m_languageCombo.MoveWindow(&combo);

    const int language = Main().UiLanguage();
    m_messageStatic.SetWindowText(GetMessageText());
    m_currentVersionLabel.SetWindowText(GetCurrentVersionLabelText());
    m_newVersionLabel.SetWindowText(GetNewVersionLabelText());
    m_yesButton.SetWindowText(GetTextYes(language));
    m_noButton.SetWindowText(GetTextNo(language));
    ShowVersions();
    CopyLanguageChoice();
    return TRUE;
}

// The server version is always shown as major.minor plus NumberSuffix. The device's version
// depends on its release type, except on the four-part product, which shows both versions whole
// and returns early.
void CDialogNewUpdateFound::ShowVersions()
{
    FirmwarePageHost& main = Main();
    const FirmwareVersion& server = m_serverVersion;
    const FirmwareVersion& device = main.Device().m_deviceSettings.m_firmwareVersion;
    const int productId = main.Device().m_productId;
    if (productId == PRODUCT_FOUR_PART_VERSION)
    {
        m_newVersionValue.SetWindowText(FourParts(server));
        m_currentVersionValue.SetWindowText(FourParts(device));
        return;
    }
    m_newVersionValue.SetWindowText(CString::Formatted("%d.%d%s", server.m_major, server.m_minor,
                                                       NumberSuffix(productId, server.m_number)));
    CString current;
    switch (device.m_releaseType)
    {
    case RELEASE_TYPE_CANDIDATE:
        // Major 2, minor 1, number 3 gives "2.1rc3"; number 0 gives "2.1rc".
        current = CString::Formatted("%d.%drc%s", device.m_major, device.m_minor,
                                     device.m_number ? CString::Formatted("%d", device.m_number) : CString());
        break;
    case RELEASE_TYPE_MAINTENANCE:
        current = CString::Formatted("%d.%d%s", device.m_major, device.m_minor,
                                     NumberSuffix(productId, device.m_number));
        break;
    default:
        // Any other release type drops the number: "2.1".
        current = CString::Formatted("%d.%d", device.m_major, device.m_minor);
        break;
    }
    m_currentVersionValue.SetWindowText(current);
}

void CDialogNewUpdateFound::CopyLanguageChoice()
{
    FirmwarePageHost& main = Main();
    CComboBox& pageCombo = m_pageLanguages;
    m_languageCombo.ResetContent();
    // With zero or one language there is nothing to choose. The emptied combo stays empty, and
    // OnOK's count check then skips the write-back.
    if (pageCombo.GetCount() < 2)
    {
        m_languageCombo.ShowWindow(SW_HIDE);
        m_languageCombo.EnableWindow(FALSE);
        m_languageLabel.ShowWindow(SW_HIDE);
        return;
    }
    // The strings are copied in order, so an index here names the same entry as on the page. Both
    // SetCurSel below and the write-back in OnOK rely on that.
    for (int i = 0; i < pageCombo.GetCount(); ++i)
    {
        CString text;
        pageCombo.GetLBText(i, text);
        m_languageCombo.AddString(text);
    }
    m_languageCombo.SetCurSel(pageCombo.GetCurSel());
    m_languageCombo.ShowWindow(SW_SHOW);
    m_languageCombo.EnableWindow(TRUE);
    m_languageLabel.SetWindowText(g_textVoicePromptCaption[SelectTextLanguage(main.UiLanguage())]);
    m_languageLabel.ShowWindow(SW_SHOW);
}

void CDialogNewUpdateFound::OnBnClickedYes()
{
    // Goes through OnOK so the language write-back runs however the dialog ends with IDOK.
    OnOK();
}

void CDialogNewUpdateFound::OnOK()
{
    // The combo is non-empty only when CopyLanguageChoice filled it. The dialog ends through
    // EndDialog directly rather than the base class's OnOK.
    if (m_languageCombo.GetCount() >= 1)
        m_pageLanguages.SetCurSel(m_languageCombo.GetCurSel());
    EndDialog(IDOK);
}

HBRUSH CDialogNewUpdateFound::OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor)
{
    // The base brush is discarded. The dialog and every control paint with the host's background
    // brush, with text drawn transparently over it.
    CDialog::OnCtlColor(dc, wnd, ctlColor);
    dc->SetBkMode(TRANSPARENT);
    dc->SetBkColor(RGB(236, 236, 216));
    return Main().BackgroundBrush();
}
