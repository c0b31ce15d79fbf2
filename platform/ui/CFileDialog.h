// The file dialog for opening or saving one file. The filter has the form
// "Name (*.ext)|*.ext|...||"; a name without its patterns, "Name(*.ext)|",
// filters by the patterns in its parentheses. A save dialog adds to every
// name that does not already end with it the default extension, or without
// one the extension that the chosen filter names, before it asks about
// replacing a file; "report v1.2" becomes "report v1.2.log".
// A test answers it through the file dialog hook, or reaches the dialog as
// shown through the shown hook.
#pragma once

#include "platform/core/CString.h"
#include "platform/ui/WinUser.h"

#include <functional>
#include <vector>

class CWnd;

constexpr DWORD OFN_OVERWRITEPROMPT = 0x00000002;
constexpr DWORD OFN_HIDEREADONLY = 0x00000004;
constexpr DWORD OFN_PATHMUSTEXIST = 0x00000800;
constexpr DWORD OFN_FILEMUSTEXIST = 0x00001000;
constexpr DWORD OFN_CREATEPROMPT = 0x00002000;
constexpr DWORD OFN_LONGNAMES = 0x00200000;

struct OPENFILENAME
{
    const char* lpstrInitialDir = nullptr;
    const char* lpstrTitle = nullptr;
    DWORD Flags = 0;
};

class CFileDialog
{
public:
    CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt = nullptr, LPCTSTR fileName = nullptr,
                DWORD flags = OFN_HIDEREADONLY | OFN_OVERWRITEPROMPT, LPCTSTR filter = nullptr,
                CWnd* parent = nullptr);

    OPENFILENAME m_ofn;

    // IDOK with a chosen file, IDCANCEL otherwise.
    INT_PTR DoModal();
    CString GetPathName() const { return m_pathName; }
    // The chosen file's name without its folder.
    CString GetFileName() const;
    // The folder of the chosen file, without a trailing separator.
    CString GetFolderPath() const;

    BOOL IsOpenDialog() const { return m_open; }
    const CString& DefaultFileName() const { return m_defaultName; }
    const CString& Filter() const { return m_filter; }

private:
    BOOL m_open;
    CString m_defaultExt;
    CString m_defaultName;
    CString m_filter;
    CWnd* m_parent;
    CString m_pathName;
};

// Answers file dialogs instead of the user: returns TRUE and sets the path
// for a choice, FALSE for Cancel. Null removes it.
using FileDialogHook = std::function<BOOL(CFileDialog& dialog, CString& path)>;
void SetFileDialogHook(FileDialogHook hook);

// The shown file dialog as a test sees and drives it.
class FileDialogView
{
public:
    virtual ~FileDialogView() = default;
    // The names it lists in its folder (folders first), once the folder is read.
    virtual std::vector<CString> ListedFiles() = 0;
    // The captions of its buttons.
    virtual std::vector<CString> ButtonTexts() = 0;
    // Puts the name into the file name box, which takes the focus.
    virtual void TypeFileName(const CString& name) = 0;
    // A key press and release, as the user types it into the dialog.
    virtual void PressKey(UINT virtualKey) = 0;
    // Closes it as Cancel does.
    virtual void Reject() = 0;
    virtual bool IsOpen() const = 0;
};

// Runs once the real file dialog (no file dialog hook set) is shown. Null removes it.
using FileDialogShownHook = std::function<void(FileDialogView& dialog)>;
void SetFileDialogShownHook(FileDialogShownHook hook);
