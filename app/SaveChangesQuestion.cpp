/*
 * Asks a yes/no question in a small modal dialog built from an in-code template.
 * AskSaveChangesQuestion registers the template under kQuestionTemplate, then the box, created
 * with that id, fills in the text and both captions in the UI language when it initialises. The
 * result is the id of the button pressed.
 */
#include "app/SaveChangesQuestion.h"

#include "platform/ui/CDialog.h"
#include "platform/ui/DialogTemplate.h"
#include "platform/ui/Resources.h"
#include "text/TextFunctions.h"

namespace
{
constexpr UINT kQuestionTemplate = 0x7F00;
constexpr int kQuestionText = 1000;

// clang-format off
const DialogControl kQuestionControls[] = {
    {kQuestionText, WC_STATIC, "", WS_VISIBLE | SS_LEFT,                      0, 8, 8, 212, 30, 0},
    {IDCANCEL,      WC_BUTTON, "", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,  0, 60, 44, 50, 14, 0},
    {IDOK,          WC_BUTTON, "", WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON,  0, 120, 44, 50, 14, 0},
};
// The control count, 3, must match kQuestionControls.
const DialogTemplate kQuestion = {kQuestionTemplate, WS_POPUP | WS_BORDER, 0, 0, 0, 228, 65, "", "Arial", 10,
                                  kQuestionControls, 3};
// clang-format on

class QuestionBox : public CDialog
{
public:
    QuestionBox(CWnd* owner, const CString& question, int language)
        : CDialog(kQuestionTemplate, owner), m_question(question), m_language(language)
    {
    }

protected:
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        // The template's strings are empty, so the question and captions are set here.
        GetDlgItem(kQuestionText)->SetWindowText(m_question);
        GetDlgItem(IDCANCEL)->SetWindowText(GetTextNo(m_language));
        GetDlgItem(IDOK)->SetWindowText(GetTextYes(m_language));
        CenterWindow();
        return TRUE;
    }

private:
    CString m_question;
    int m_language;
};
} // namespace

int AskSaveChangesQuestion(CWnd* owner, const CString& question, int language)
{
    // Registration must come before the box is made, since the box is created with this template
    // id.
    RegisterDialogTemplate(&kQuestion);
    QuestionBox box(owner, question, language);
    return static_cast<int>(box.DoModal());
}
