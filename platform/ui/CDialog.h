// A dialog built from a template (DialogTemplate.h): modal with DoModal, which
// runs a nested message loop until EndDialog, or modeless with Create, also as
// a child of any window. Enter sends IDOK and Esc IDCANCEL to the innermost
// dialog holding the focus; Enter on one of its push or owner-drawn buttons
// clicks that button, and a dialog whose IDOK control is owner-drawn gets no
// IDOK from Enter. The default handlers end a top-level dialog and leave a
// child dialog as it is.
#pragma once

#include "platform/ui/CDataExchange.h"
#include "platform/ui/CWnd.h"

#include <functional>

class CDialog : public CWnd
{
public:
    CDialog() = default;
    explicit CDialog(UINT templateId, CWnd* parent = nullptr);
    ~CDialog() override;

    // The dialog's result, or -1 when its template is missing.
    virtual INT_PTR DoModal();
    BOOL Create(UINT templateId, CWnd* parent = nullptr);
    // Ends a modal dialog's loop with the result; hides a modeless dialog.
    void EndDialog(int result);

    virtual BOOL OnInitDialog();
    virtual void OnOK();
    virtual void OnCancel();
    virtual void DoDataExchange(CDataExchange* dx);
    BOOL UpdateData(BOOL saveAndValidate = TRUE);
    BOOL PreTranslateMessage(MSG* msg) override;

    // Dialog units of this dialog's template to pixels.
    void MapDialogRect(LPRECT rect) const;
    void GotoDlgCtrl(CWnd* control);
    UINT GetTemplateId() const { return m_templateId; }

protected:
    UINT m_templateId = 0;
    CWnd* m_pParentWnd = nullptr;

private:
    // Moves the focus to the next (previous) tab stop inside the dialog.
    BOOL MoveFocusByTab(bool backward);
    // Gives the first tab stop the focus unless the focus is inside already.
    void FocusFirstTabStop();
    BOOL CreateFromTemplate(HWND parentOrOwner);
    bool m_modal = false;
    bool m_ended = false;
    int m_result = 0;

    DECLARE_MESSAGE_MAP()
};

// Runs once a modal dialog is initialised and shown, before its loop starts,
// so a test can read the dialog and answer it (EndDialog). Null removes it.
using ModalHook = std::function<void(CDialog& dialog)>;
void SetModalHook(ModalHook hook);
