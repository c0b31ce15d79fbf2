// Templates and a dialog class shared by the window layer's tests.
#pragma once

#include "platform/ui/CBrush.h"
#include "platform/ui/CButton.h"
#include "platform/ui/CComboBox.h"
#include "platform/ui/CDC.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CEdit.h"
#include "platform/ui/CListBox.h"
#include "platform/ui/CProgressCtrl.h"
#include "platform/ui/CSpinButtonCtrl.h"
#include "platform/ui/CStatic.h"

#include <functional>
#include <string>
#include <vector>

constexpr UINT IDD_TEST_POPUP = 9001;
constexpr UINT IDD_TEST_CHILD = 9002;
constexpr UINT IDB_TEST_PICTURE = 9100;

constexpr int IDC_TEXT = 2001;
constexpr int IDC_PUSH = 2002;
constexpr int IDC_OWNER = 2003;
constexpr int IDC_NOTIFY = 2004;
constexpr int IDC_LIST = 2005;
constexpr int IDC_PROGRESS = 2006;
constexpr int IDC_PICTURE = 2007;
constexpr int IDC_AREA = 2008;
constexpr int IDC_NUMBER = 2009;
constexpr int IDC_CHOICE = 2010;
constexpr int IDC_SPIN = 2011;
constexpr int IDC_CHILD_TEXT = 2101;

constexpr COLORREF kDialogColor = RGB(10, 200, 10);
constexpr COLORREF kTextBackColor = RGB(200, 10, 10);
constexpr COLORREF kTextColor = RGB(0, 0, 255);
constexpr COLORREF kPictureKey = RGB(255, 0, 255);

// Draws on the bitmap through a memory device context that lets it go afterwards.
void DrawOnBitmap(CBitmap& bitmap, const std::function<void(CDC&)>& draw);
// The PNG bytes of a 16 x 8 picture of the ground colour with a blue 4 x 4
// square at 2, 2.
std::string TestPictureBytes(COLORREF ground);
// Registers the test templates and the test picture (16 x 8: magenta with a
// blue 4 x 4 square at 2, 2) once.
void RegisterTestResources();

class TestDialog : public CDialog
{
public:
    explicit TestDialog(UINT templateId = IDD_TEST_POPUP, CWnd* parent = nullptr)
        : CDialog(templateId, parent)
    {
    }

    CStatic m_text;
    CButton m_push;
    CButton m_owner;
    CStatic m_notify;
    CListBox m_list;
    CProgressCtrl m_progress;
    CStatic m_area;
    CEdit m_number;
    CComboBox m_choice;
    CSpinButtonCtrl m_spin;

    std::vector<std::string> log;
    std::vector<DRAWITEMSTRUCT> drawn;
    std::function<BOOL(MSG*)> preTranslate;
    std::function<void(UINT_PTR)> onTimer;
    std::function<void()> onPush;
    bool ignoreCancel = false;
    bool busy = false;

    BOOL PreTranslateMessage(MSG* msg) override;
    void OnCancel() override;

protected:
    void DoDataExchange(CDataExchange* dx) override;
    HBRUSH OnCtlColor(CDC* dc, CWnd* wnd, UINT ctlColor);
    void OnDrawItem(int id, LPDRAWITEMSTRUCT drawItem);
    void OnLButtonDown(UINT flags, CPoint point);
    void OnTimer(UINT_PTR id);
    BOOL OnSetCursor(CWnd* wnd, UINT hitTest, UINT message);
    void OnPush()
    {
        log.push_back("push clicked");
        if (onPush)
            onPush();
    }
    void OnOwner() { log.push_back("owner clicked"); }
    void OnNotifyClicked() { log.push_back("notify clicked"); }
    void OnListChange() { log.push_back("list " + std::to_string(m_list.GetCurSel())); }
    void OnNumberChange()
    {
        CString text;
        m_number.GetWindowText(text);
        log.push_back("number " + text.str());
    }
    void OnChoiceChange() { log.push_back("choice " + std::to_string(m_choice.GetCurSel())); }
    LRESULT OnVScroll(WPARAM wParam, LPARAM)
    {
        log.push_back("scroll " + std::to_string(HIWORD(wParam)));
        return 0;
    }

private:
    CBrush m_dialogBrush{kDialogColor};
    CBrush m_textBrush{kTextBackColor};

    DECLARE_MESSAGE_MAP()
};
