// The question the FIRMWARE UPDATE page asks when the server offers firmware
// newer than the device's: the device's and the new version and, when the
// page offers several voice-prompt languages, a copy of the page's choice.
// YES (IDOK) hands the language chosen here back to the page's list; NO
// changes nothing.
#pragma once

#include "model/FirmwareVersion.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"

class FirmwarePageHost;

class CDialogNewUpdateFound : public CDialog
{
public:
    // host: the main window, the dialog's parent, whose language and device
    // the dialog reads; serverVersion: the version offered; pageLanguages:
    // the update page's voice-prompt language list.
    CDialogNewUpdateFound(FirmwarePageHost& host, const FirmwareVersion& serverVersion,
                          CComboBox& pageLanguages);

    // The texts in the main window's UI language (English outside 1..12).
    CString GetMessageText() const;
    CString GetCurrentVersionLabelText() const;
    CString GetNewVersionLabelText() const;

    CStatic m_pictureStatic;       // 1025
    CStatic m_messageStatic;       // 1026
    CStatic m_currentVersionLabel; // 1027
    CStatic m_newVersionLabel;     // 1028
    CStatic m_currentVersionValue; // 1029
    CStatic m_newVersionValue;     // 1030
    CComboBox m_languageCombo;     // 1032
    CStatic m_languageLabel;       // 1168
    CButton m_yesButton;           // IDOK
    CButton m_noButton;            // IDCANCEL

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;

    void OnBnClickedYes();
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

private:
    FirmwarePageHost& Main() const;
    void ShowVersions();
    void CopyLanguageChoice();

    CFont m_boldFont;
    FirmwarePageHost& m_host;
    FirmwareVersion m_serverVersion;
    CComboBox& m_pageLanguages;

    DECLARE_MESSAGE_MAP()
};
