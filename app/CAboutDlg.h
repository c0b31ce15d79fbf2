// The About box: the information picture, the product title with its version
// and the copyright line, in the UI language, on the skin's white background.
#pragma once

#include "platform/ui/CBitmap.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"

class CUpdaterDlg;

class CAboutDlg : public CDialog
{
public:
    // The parent is the main window, whose language and brush the box uses.
    explicit CAboutDlg(CWnd* parent = nullptr);
    ~CAboutDlg() override;

    CStatic m_picture;
    CStatic m_titleText;
    CStatic m_secondLineText;
    CButton m_okButton;
    CButton m_helpButton; // never shown

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);

private:
    CUpdaterDlg* Owner() const;

    CFont m_boldFont;
    CBitmap m_pictureBitmap;

    DECLARE_MESSAGE_MAP()
};
