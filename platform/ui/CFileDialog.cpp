#include "platform/ui/CFileDialog.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QFileDialog>
#include <QStringList>

namespace
{
FileDialogHook& TheHook()
{
    static auto* hook = new FileDialogHook();
    return *hook;
}

// "Logs (*.log)|*.log|All (*.*)|*.*||" becomes Qt's "Logs (*.log);;All (*.*)".
QString QtFilter(const CString& filter)
{
    QStringList parts = QString::fromUtf8(filter.GetString()).split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i + 1 < parts.size(); i += 2)
    {
        if (parts[i].isEmpty())
            break;
        QString patterns = parts[i + 1];
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}
} // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    TheHook() = std::move(hook);
}

CFileDialog::CFileDialog(BOOL openFileDialog, LPCTSTR defaultExt, LPCTSTR fileName, DWORD flags,
                         LPCTSTR filter, CWnd* parent)
    : m_open(openFileDialog), m_defaultExt(defaultExt ? defaultExt : ""),
      m_defaultName(fileName ? fileName : ""), m_filter(filter ? filter : ""), m_parent(parent)
{
    m_ofn.Flags = flags;
}

INT_PTR CFileDialog::DoModal()
{
    m_pathName.Empty();
    if (TheHook())
    {
        CString path;
        if (!TheHook()(*this, path))
            return IDCANCEL;
        m_pathName = path;
        return IDOK;
    }
    EnsureUiApplication();
    WindowState* parent = m_parent ? FindWindowState(m_parent->m_hWnd) : nullptr;
    QString start = QString::fromUtf8(m_ofn.lpstrInitialDir ? m_ofn.lpstrInitialDir : "");
    if (!m_defaultName.IsEmpty())
        start = start.isEmpty() ? QString::fromUtf8(m_defaultName.GetString())
                                : start + QLatin1Char('/') + QString::fromUtf8(m_defaultName.GetString());
    QString title = QString::fromUtf8(m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "");
    QFileDialog::Options options;
    if (!(m_ofn.Flags & OFN_OVERWRITEPROMPT))
        options |= QFileDialog::DontConfirmOverwrite;
    QWidget* owner = parent ? parent->peer : nullptr;
    QString chosen =
        m_open ? QFileDialog::getOpenFileName(owner, title, start, QtFilter(m_filter), nullptr, options)
               : QFileDialog::getSaveFileName(owner, title, start, QtFilter(m_filter), nullptr, options);
    if (chosen.isEmpty())
        return IDCANCEL;
    // A saved file without an extension gets the default one.
    if (!m_open && !m_defaultExt.IsEmpty() &&
        !chosen.section(QLatin1Char('/'), -1).contains(QLatin1Char('.')))
        chosen += QLatin1Char('.') + QString::fromUtf8(m_defaultExt.GetString());
    m_pathName = CString(chosen.toUtf8().toStdString());
    return IDOK;
}

CString CFileDialog::GetFileName() const
{
    int slash = m_pathName.ReverseFind('/');
    return slash < 0 ? m_pathName : m_pathName.Mid(slash + 1);
}

CString CFileDialog::GetFolderPath() const
{
    int slash = m_pathName.ReverseFind('/');
    return slash < 0 ? CString() : m_pathName.Left(slash);
}
