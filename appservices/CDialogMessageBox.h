// The program's own message box: a captionless box in the skin's colours with
// a 64 x 64 picture, a bold text and up to two visible buttons whose captions
// the caller gives. DoModal returns IDOK (OK or Enter) or IDCANCEL (Cancel or
// Esc); a key whose button has no caption does nothing. The firmware update
// page also keeps one open without a modal loop (Create from template 184).
#pragma once

#include "platform/ui/CBitmap.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CFont.h"
#include "platform/ui/CStatic.h"

class MainWindowHost;

class CDialogMessageBox : public CDialog
{
public:
    // A null parent gives a modal box the active top-level window as owner.
    explicit CDialogMessageBox(CWnd* parent = nullptr);
    ~CDialogMessageBox() override;

    // Texts and captions are copied at once; a null caption leaves its button
    // out. size points to the window's width and height in pixels.
    CDialogMessageBox* Setup(LPCTSTR text, int iconKind, LPCTSTR cancelCaption, LPCTSTR okCaption,
                             const SIZE* size);
    CDialogMessageBox* SetupWithThirdButton(LPCTSTR text, int iconKind, LPCTSTR thirdCaption,
                                            LPCTSTR cancelCaption, LPCTSTR okCaption, const SIZE* size);
    CDialogMessageBox* SetupEx(LPCTSTR text, int iconKind, LPCTSTR thirdCaption, LPCTSTR cancelCaption,
                               LPCTSTR okCaption, const SIZE* size, BOOL ownerIsGrandparent);

    CString m_text;
    int m_iconKind = 0; // 0 information (bitmap 186 on white), else alert (bitmap 184 on orange)
    BOOL m_hasOkButton = FALSE;
    BOOL m_hasCancelButton = FALSE;
    BOOL m_hasThirdButton = FALSE;
    CString m_thirdButtonText;
    CString m_cancelButtonText;
    CString m_okButtonText;
    SIZE m_size{};
    BOOL m_ownerIsGrandparent = FALSE;

    CStatic m_picture;
    CStatic m_textStatic;
    CButton m_okButton;
    CButton m_cancelButton;
    CButton m_thirdButton;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    BOOL OnInitDialog() override;
    void OnOK() override;
    void OnCancel() override;

    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnTimer(UINT_PTR id);

private:
    // The main window this box reads and writes, or null when it has none.
    MainWindowHost* Owner() const;
    void SetUpButton(CButton& button, BOOL hasCaption, const CString& caption);
    void LayOut();
    // Holds OK for 10 s on the box's timer, the box and the window answering
    // meanwhile; the timer then confirms (EndHold).
    void HoldBeforeConfirm(MainWindowHost& owner);
    void EndHold();
    // OK's effect: the owner hears of it, then the box ends.
    void Confirm(MainWindowHost* owner);

    CFont m_boldFont;
    CBitmap m_pictureBitmap;
    bool m_holding = false;

    DECLARE_MESSAGE_MAP()
};
