// Every caption a main-window button can carry in a language, with its
// button: each page title in its page button, NEXT and NEW DEVICE, BACK, the
// three ACTION captions, both page links and every sub-page name in both
// sub-page tabs; ShowCaption puts one in as the window does. Header only: the
// support library does not link the program.
#pragma once

#include "app/CUpdaterDlg.h"
#include "model/SettingSubPageKind.h"
#include "text/SettingSubPageNames.h"
#include "text/TextArrays.h"
#include "text/TextFunctions.h"

#include <vector>

struct MainWindowCaption
{
    CButton& button;
    CString text;
};

inline std::vector<MainWindowCaption> MainWindowCaptions(CUpdaterDlg& main, int language)
{
    std::vector<MainWindowCaption> captions;
    for (int page = 1; page <= 5; ++page)
        captions.push_back({main.m_pageButtons[page - 1], GetTextPageTitle(page, language)});
    captions.push_back({main.m_nextButton, main.GetNextCaption()});
    captions.push_back({main.m_nextButton, main.GetNewDeviceCaption()});
    captions.push_back({main.m_backButton, main.GetBackCaption()});
    captions.push_back({main.m_actionButton, main.GetUpdateActionCaption()});
    captions.push_back({main.m_actionButton, main.GetRestoreActionCaption()});
    captions.push_back({main.m_actionButton, main.GetTextSave()});
    captions.push_back({main.m_updatePageLink, main.GetUpdateLinkCaption()});
    captions.push_back({main.m_restorePageLink, main.GetRestoreLinkCaption()});
    for (CButton* tab : {&main.m_subPageButtonFirst, &main.m_subPageButtonSecond})
    {
        CString name;
        for (int kind : {SUBPAGE_BASIC, SUBPAGE_SPEED_DIAL, SUBPAGE_SECOND})
            captions.push_back({*tab, GetSettingSubPageName(name, kind, language)});
        captions.push_back({*tab, g_textMoreCaption[language]});
    }
    return captions;
}

// Puts the caption in its button as the window does: NEXT and ACTION then
// take the bold font size the caption fits.
inline void ShowCaption(CUpdaterDlg& main, CButton& button, const CString& text)
{
    button.SetWindowText(text);
    if (&button == &main.m_nextButton || &button == &main.m_actionButton)
        main.FitCaptionFont(button);
}
