#include "platform/ui/CDialog.h"

#include "platform/ui/CFont.h"
#include "platform/ui/DeviceContext.h"
#include "platform/ui/Input.h"
#include "platform/ui/ProgramEnd.h"
#include "platform/ui/Resources.h"
#include "platform/ui/WindowCore.h"

#include <QApplication>
#include <QDialog>
#include <QFont>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <cmath>
#include <cstdio>
#include <vector>

namespace
{
// The dialogs running modally, innermost last.
std::vector<CDialog*> g_modalDialogs;
// Set by EndModalDialogs until the outermost modal loop has ended.
bool g_modalLoopsEnding = false;

ModalHook& TheModalHook()
{
    static auto* hook = new ModalHook();
    return *hook;
}

int MulDiv(int value, int numerator, int denominator)
{
    return static_cast<int>(std::lround(static_cast<double>(value) * numerator / denominator));
}

HFONT MakeTemplateFont(const DialogTemplate& t)
{
    LOGFONT logFont;
    logFont.lfHeight = -MulDiv(t.fontPointSize > 0 ? t.fontPointSize : 8, 96, 72);
    logFont.lfWeight = FW_NORMAL;
    std::snprintf(logFont.lfFaceName, LF_FACESIZE, "%s", t.fontFace ? t.fontFace : "Arial");
    CFont font;
    font.CreateFontIndirect(&logFont);
    return reinterpret_cast<HFONT>(font.Detach());
}

bool IsPushButton(const WindowState& state)
{
    DWORD type = state.style & BS_TYPEMASK;
    return state.kind == WindowKind::Button && (type == BS_PUSHBUTTON || type == BS_DEFPUSHBUTTON);
}

// A button that Enter clicks when it holds the focus, as Space does: a push
// button or an owner-drawn one.
bool IsClickedByEnter(const WindowState& state)
{
    return IsPushButton(state) ||
           (state.kind == WindowKind::Button && (state.style & BS_TYPEMASK) == BS_OWNERDRAW);
}

// Enter elsewhere is the dialog's OK, unless its IDOK control is no push button
// (an owner-drawn close button is a command for a click only).
bool EnterMeansOk(HWND okControl)
{
    WindowState* state = FindWindowState(okControl);
    return !state || IsPushButton(*state);
}
// A widget of one of our windows (not an inner widget of a Qt control) that
// Tab stops at.
bool IsTabStopWidget(QWidget* widget)
{
    WindowState* state = FindWindowState(WindowOfWidget(widget));
    return state && state->peer == widget && IsTabStop(*state);
}
} // namespace

SIZE DialogBaseUnits(const char*, int pointSize)
{
    // The average character width and the cell height of the face at that size;
    // Arial 10 pt gives 7 x 16.
    double pixels = (pointSize > 0 ? pointSize : 8) * 96.0 / 72.0;
    return SIZE{static_cast<LONG>(std::lround(pixels * 0.525)), static_cast<LONG>(std::lround(pixels * 1.2))};
}

RECT DialogUnitsToPixels(const DialogTemplate& t, RECT units)
{
    SIZE base = DialogBaseUnits(t.fontFace, t.fontPointSize);
    return RECT{MulDiv(units.left, base.cx, 4), MulDiv(units.top, base.cy, 8),
                MulDiv(units.right, base.cx, 4), MulDiv(units.bottom, base.cy, 8)};
}

void SetModalHook(ModalHook hook)
{
    TheModalHook() = std::move(hook);
}

// clang-format off
BEGIN_MESSAGE_MAP(CDialog, CWnd)
    ON_COMMAND(IDOK, &CDialog::OnOK)
    ON_COMMAND(IDCANCEL, &CDialog::OnCancel)
END_MESSAGE_MAP()
// clang-format on

CDialog::CDialog(UINT templateId, CWnd* parent) : m_templateId(templateId), m_pParentWnd(parent) {}

CDialog::~CDialog()
{
    DestroyWindow();
}

BOOL CDialog::CreateFromTemplate(HWND parentOrOwner)
{
    const DialogTemplate* t = FindDialogTemplate(m_templateId);
    if (!t || m_hWnd)
        return FALSE;
    bool child = (t->style & WS_CHILD) != 0;
    int frame =
        !child && (t->style & WS_CAPTION) != WS_CAPTION && (t->style & (WS_BORDER | WS_DLGFRAME)) ? 1 : 0;
    frame = child && (t->style & WS_BORDER) ? 1 : frame;
    RECT client = DialogUnitsToPixels(*t, RECT{t->x, t->y, t->x + t->cx, t->y + t->cy});
    CRect rect(client.left, client.top, client.right + 2 * frame, client.bottom + 2 * frame);
    HWND hwnd = CreateWindowState(this, WindowKind::Dialog, "#32770", t->caption ? t->caption : "",
                                  t->style & ~WS_VISIBLE, t->exStyle, rect, parentOrOwner, 0);
    if (!hwnd)
        return FALSE;
    WindowState* state = FindWindowState(hwnd);
    state->ownedFont = state->font = MakeTemplateFont(*t);
    state->peer->setFont(FontFromHandle(state->font));
    for (int i = 0; i < t->controlCount; ++i)
    {
        const DialogControl& c = t->controls[i];
        RECT r = DialogUnitsToPixels(*t, RECT{c.x, c.y, c.x + c.cx, c.y + c.cy});
        HWND control = CreateWindowState(nullptr, KindFromClassName(c.className), c.className,
                                         c.text ? c.text : "", c.style | WS_CHILD, c.exStyle, r, hwnd, c.id);
        WindowState* controlState = FindWindowState(control);
        if (!controlState)
            continue;
        controlState->font = state->font;
        controlState->peer->setFont(FontFromHandle(state->font));
        if (c.imageId)
            controlState->image = controlState->ownedImage = LoadBitmapResource(c.imageId);
    }
    return TRUE;
}

INT_PTR CDialog::DoModal()
{
    EnsureUiApplication();
    if (g_modalLoopsEnding)
        return IDCANCEL;
    CWnd* owner = m_pParentWnd ? m_pParentWnd->GetTopLevelParent() : CWnd::FromHandle(InnermostModal());
    if (!CreateFromTemplate(owner ? owner->m_hWnd : nullptr))
        return -1;
    HWND hwnd = m_hWnd;
    m_modal = true;
    m_ended = false;
    m_result = 0;
    g_modalDialogs.push_back(this);
    BOOL defaultFocus = OnInitDialog();
    if (WindowState* state = FindWindowState(hwnd); state && !m_ended)
    {
        // A dialog blocks the windows of its program while it runs; a window
        // without an owner (the program's main window) has none to block
        // and is no modal dialog to the window manager.
        if (!(state->style & WS_CHILD) && state->parent)
            state->peer->setWindowModality(Qt::ApplicationModal);
        CenterWindow();
        ShowWindow(SW_SHOW);
        // As the system does: unless the dialog placed the focus itself, it
        // starts at the first tab stop.
        if (defaultFocus)
            FocusFirstTabStop();
    }
    if (TheModalHook() && !m_ended && IsWindow(hwnd))
        TheModalHook()(*this);
    RunModalLoop(hwnd, [this] { return m_ended; });
    g_modalDialogs.pop_back();
    m_modal = false;
    if (IsWindow(hwnd))
        DestroyWindowState(hwnd);
    if (g_modalDialogs.empty())
        g_modalLoopsEnding = false;
    return m_result;
}

BOOL CDialog::Create(UINT templateId, CWnd* parent)
{
    m_templateId = templateId;
    m_pParentWnd = parent;
    const DialogTemplate* t = FindDialogTemplate(templateId);
    if (!t || !CreateFromTemplate(parent ? parent->m_hWnd : nullptr))
        return FALSE;
    m_ended = false;
    OnInitDialog();
    if (t->style & WS_VISIBLE)
        ShowWindow(SW_SHOW);
    return TRUE;
}

void CDialog::EndDialog(int result)
{
    m_result = result;
    m_ended = true;
    if (!m_modal)
        ShowWindow(SW_HIDE);
}

void EndModalDialogs()
{
    if (g_modalDialogs.empty())
        return;
    g_modalLoopsEnding = true;
    if (QWidget* menu = QApplication::activePopupWidget())
        menu->close();
    if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget()))
        dialog->reject();
    for (auto dialog = g_modalDialogs.rbegin(); dialog != g_modalDialogs.rend(); ++dialog)
        (*dialog)->EndDialog(IDCANCEL);
}

BOOL CDialog::OnInitDialog()
{
    UpdateData(FALSE);
    return TRUE;
}

// A dialog inside another window (a page) is never ended by Enter or Esc:
// the window that holds it shows and hides it.
void CDialog::OnOK()
{
    if (!(GetStyle() & WS_CHILD) && UpdateData(TRUE))
        EndDialog(IDOK);
}

void CDialog::OnCancel()
{
    if (!(GetStyle() & WS_CHILD))
        EndDialog(IDCANCEL);
}

void CDialog::DoDataExchange(CDataExchange*) {}

BOOL CDialog::UpdateData(BOOL saveAndValidate)
{
    CDataExchange dx(this, saveAndValidate);
    DoDataExchange(&dx);
    return TRUE;
}

BOOL CDialog::MoveFocusByTab(bool backward)
{
    WindowState* state = FindWindowState(m_hWnd);
    QWidget* focus = QApplication::focusWidget();
    if (!state)
        return FALSE;
    // Tab into a dialog that holds no focus yet starts at its first tab stop.
    if (!focus || !state->peer->isAncestorOf(focus))
    {
        FocusFirstTabStop();
        return TRUE;
    }
    auto tabStop = [&](QWidget* w) { return state->peer->isAncestorOf(w) && IsTabStopWidget(w); };
    QWidget* next = focus;
    do
        next = backward ? next->previousInFocusChain() : next->nextInFocusChain();
    while (next != focus && !tabStop(next));
    if (next != focus)
        next->setFocus(backward ? Qt::BacktabFocusReason : Qt::TabFocusReason);
    return TRUE;
}

BOOL CDialog::PreTranslateMessage(MSG* msg)
{
    // Enter and Esc belong to the innermost dialog holding the focus, a child
    // dialog (a page) too; Tab walks the tab stops of the top-level dialog.
    // Enter on a focused button clicks it.
    if (!msg || msg->message != WM_KEYDOWN)
        return FALSE;
    if (msg->wParam == VK_ESCAPE)
    {
        SendMessage(WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
        return TRUE;
    }
    if (msg->wParam == VK_TAB && !(GetStyle() & WS_CHILD))
        return MoveFocusByTab(GetKeyState(VK_SHIFT) < 0);
    if (msg->wParam == VK_RETURN)
    {
        WindowState* focus = FindWindowState(FocusedWindow());
        if (focus && IsClickedByEnter(*focus) && focus->parent == m_hWnd)
        {
            SendMessage(WM_COMMAND, MAKEWPARAM(focus->id, BN_CLICKED), reinterpret_cast<LPARAM>(focus->hwnd));
            return TRUE;
        }
        HWND okControl = nullptr;
        GetDlgItem(IDOK, &okControl);
        if (EnterMeansOk(okControl))
            SendMessage(WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
        return TRUE;
    }
    return FALSE;
}

void CDialog::FocusFirstTabStop()
{
    WindowState* state = FindWindowState(m_hWnd);
    QWidget* focus = QApplication::focusWidget();
    if (!state || (focus && state->peer->isAncestorOf(focus)))
        return;
    for (QWidget* w = state->peer->nextInFocusChain(); w != state->peer; w = w->nextInFocusChain())
        if (state->peer->isAncestorOf(w) && IsTabStopWidget(w))
        {
            if (CWnd* control = CWnd::FromHandle(WindowOfWidget(w)))
                control->SetFocus();
            return;
        }
}

void CDialog::MapDialogRect(LPRECT rect) const
{
    const DialogTemplate* t = FindDialogTemplate(m_templateId);
    if (t && rect)
        *rect = DialogUnitsToPixels(*t, *rect);
}

void CDialog::GotoDlgCtrl(CWnd* control)
{
    if (control)
        control->SetFocus();
}
