// The manager-language dialog: thirteen rows of radio button, flag and name.
// Picking a row relabels the dialog in that language at once; OK hands the
// choice back in m_language, Cancel leaves it to the caller to keep its own.
#pragma once

#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"
#include "text/UiLanguage.h"

class CDialogLanguageManager : public CDialog
{
public:
    explicit CDialogLanguageManager(CWnd* parent = nullptr);
    ~CDialogLanguageManager() override;

    int m_language = UI_LANG_ENGLISH;      // in: the current UI language; out: the one picked
    BOOL m_applyToFirmwareLanguage = TRUE; // passed through unchanged

    CButton m_languageGroup;
    CStatic m_languageNames[UI_LANG_COUNT]; // in row order
    CButton m_applyToFirmwareCheck;         // never shown
    CButton m_okButton;
    CButton m_cancelButton;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    // A click on a row's radio button, flag or name.
    void OnSelectLanguage(UINT id);

private:
    void ApplyLanguageToControls();

    CFont m_boldFont;

    DECLARE_MESSAGE_MAP()
};
