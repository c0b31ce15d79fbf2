#include "platform/ui/CFileDialog.h"

#include "platform/ui/CWnd.h"
#include "platform/ui/WindowCore.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileDialog>
#include <QFileInfo>
#include <QFileSystemModel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <QTimer>

namespace
{
FileDialogHook& TheHook()
{
    static auto* hook = new FileDialogHook();
    return *hook;
}

FileDialogShownHook& TheShownHook()
{
    static auto* hook = new FileDialogShownHook();
    return *hook;
}

// "Logs (*.log)|*.log|All (*.*)|*.*||" becomes Qt's "Logs (*.log);;All (*.*)". A
// description without its patterns, "Logs(*.log)|", filters by the patterns
// in its parentheses.
QString QtFilter(const CString& filter)
{
    QStringList parts = QString::fromUtf8(filter.GetString()).split(QLatin1Char('|'));
    QStringList entries;
    for (int i = 0; i < parts.size(); i += 2)
    {
        if (parts[i].isEmpty())
            break;
        QString patterns = i + 1 < parts.size() ? parts[i + 1].trimmed() : QString();
        if (patterns.isEmpty())
        {
            entries << parts[i];
            continue;
        }
        patterns.replace(QLatin1Char(';'), QLatin1Char(' '));
        entries << parts[i] + QStringLiteral(" (") + patterns + QLatin1Char(')');
    }
    return entries.join(QStringLiteral(";;"));
}

// The extension a filter entry names, "Logs (*.log)" giving "log"; empty for
// an entry of several patterns or one that is no plain extension.
QString FilterExtension(const QString& entry)
{
    static const QRegularExpression single(QStringLiteral("\\(\\*\\.([^ *?.;()]+)\\)$"));
    return single.match(entry.trimmed()).captured(1);
}

// A save dialog that gives every name typed into it the extension it saves
// under, unless the name already ends with it: "report v1.2" and ".hidden"
// get it too, "a.log" not twice. A name of a folder is left to open it.
class ExtensionSaveDialog : public QFileDialog
{
public:
    ExtensionSaveDialog(QWidget* parent, const QString& title, const QString& defaultExt)
        : QFileDialog(parent, title), m_defaultExt(defaultExt)
    {
    }

    void accept() override
    {
        auto* edit = findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        if (acceptMode() == AcceptSave && edit)
            edit->setText(WithExtension(edit->text()));
        QFileDialog::accept();
    }

private:
    QString WithExtension(const QString& typed) const
    {
        const QString extension =
            m_defaultExt.isEmpty() ? FilterExtension(selectedNameFilter()) : m_defaultExt;
        const QString name = typed.trimmed();
        if (extension.isEmpty() || name.isEmpty() || name.endsWith(QLatin1Char('/')))
            return typed;
        if (QFileInfo(directory(), name).isDir())
            return typed;
        const QString suffix = QLatin1Char('.') + extension;
        if (name.endsWith(suffix, Qt::CaseInsensitive))
            return typed;
        return name + suffix;
    }

    QString m_defaultExt;
};

// The shown dialog as a test reaches it.
class ShownDialog : public FileDialogView
{
public:
    ShownDialog(QFileDialog& dialog, const bool& folderRead) : m_dialog(dialog), m_folderRead(folderRead) {}

    std::vector<CString> ListedFiles() override
    {
        auto* view = m_dialog.findChild<QAbstractItemView*>(QStringLiteral("listView"));
        if (!view)
            return {};
        // The folder is read in the background; the view shows it once read.
        QElapsedTimer waited;
        waited.start();
        while (!m_folderRead && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QCoreApplication::processEvents();
        std::vector<CString> names;
        QAbstractItemModel* shown = view->model();
        for (int row = 0; row < shown->rowCount(view->rootIndex()); ++row)
            names.emplace_back(
                shown->index(row, 0, view->rootIndex()).data().toString().toUtf8().toStdString());
        return names;
    }

    std::vector<CString> ButtonTexts() override
    {
        std::vector<CString> texts;
        for (QAbstractButton* button : m_dialog.findChildren<QAbstractButton*>())
            if (!button->text().isEmpty())
                texts.emplace_back(button->text().toUtf8().toStdString());
        return texts;
    }

    void TypeFileName(const CString& name) override
    {
        if (auto* edit = m_dialog.findChild<QLineEdit*>(QStringLiteral("fileNameEdit")))
        {
            edit->setFocus();
            edit->setText(QString::fromUtf8(name.GetString()));
        }
    }

    void PressKey(UINT virtualKey) override { InjectKeyInto(&m_dialog, virtualKey); }

    void Reject() override
    {
        if (m_dialog.isVisible())
            m_dialog.reject();
    }
    bool IsOpen() const override { return m_dialog.isVisible(); }

private:
    QFileDialog& m_dialog;
    const bool& m_folderRead;
};
} // namespace

void SetFileDialogHook(FileDialogHook hook)
{
    TheHook() = std::move(hook);
}

void SetFileDialogShownHook(FileDialogShownHook hook)
{
    TheShownHook() = std::move(hook);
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
    QString title = QString::fromUtf8(m_ofn.lpstrTitle ? m_ofn.lpstrTitle : "");
    // Qt's own dialog, not the desktop's, so that it speaks the program's
    // language. It belongs to its owner, or else to the active window: a
    // window of its own would be listed in the taskbar apart from the window
    // it blocks.
    ExtensionSaveDialog dialog(parent ? parent->peer : QApplication::activeWindow(), title,
                               QString::fromUtf8(m_defaultExt.GetString()));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    bool folderRead = false;
    if (auto* model = dialog.findChild<QFileSystemModel*>())
        QObject::connect(model, &QFileSystemModel::directoryLoaded, &dialog,
                         [&folderRead] { folderRead = true; });
    dialog.setOption(QFileDialog::DontConfirmOverwrite, !(m_ofn.Flags & OFN_OVERWRITEPROMPT));
    dialog.setAcceptMode(m_open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    dialog.setFileMode(m_open ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(QtFilter(m_filter));
    if (m_ofn.lpstrInitialDir && *m_ofn.lpstrInitialDir)
        dialog.setDirectory(QString::fromUtf8(m_ofn.lpstrInitialDir));
    if (!m_defaultName.IsEmpty())
        dialog.selectFile(QString::fromUtf8(m_defaultName.GetString()));
    if (TheShownHook())
        QTimer::singleShot(0, &dialog,
                           [&dialog, &folderRead]
                           {
                               ShownDialog shown(dialog, folderRead);
                               TheShownHook()(shown);
                           });
    QString chosen = dialog.exec() == QDialog::Accepted && !dialog.selectedFiles().isEmpty()
                         ? dialog.selectedFiles().first()
                         : QString();
    if (chosen.isEmpty())
        return IDCANCEL;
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
