/*
 * Builds a QTextBrowser inside the window's Qt peer on first need and routes every call through
 * it. View() can only build it once the window state exists, so PreSubclassWindow calls it as soon
 * as a window is attached. The browser loads no resources and follows no links itself. A clicked
 * link goes through IsExternalLink and, if accepted, to ShellOpen.
 */
#include "platform/ui/CHelpBrowser.h"

#include "platform/core/ShellOpen.h"
#include "platform/ui/WindowCore.h"

#include <QAbstractTextDocumentLayout>
#include <QPointer>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// A text browser that never loads anything a document names.
class LocalTextBrowser : public QTextBrowser
{
public:
    explicit LocalTextBrowser(QWidget* parent) : QTextBrowser(parent)
    {
        // Without this, QTextBrowser would navigate to the clicked URL itself; with it,
        // anchorClicked is the only effect of a click.
        setOpenLinks(false);
        setOpenExternalLinks(false);
        setFrameShape(QFrame::NoFrame);
        setReadOnly(true);
        connect(this, &QTextBrowser::anchorClicked, this,
                [](const QUrl& url)
                {
                    CString href(url.toString().toUtf8().toStdString());
                    if (CHelpBrowser::IsExternalLink(href))
                        ShellOpen(href);
                });
    }

    // Every image or style sheet the HTML names resolves to an empty value, so nothing is read
    // from disk or network.
    QVariant loadResource(int, const QUrl&) override { return QVariant(); }
};
} // namespace

struct CHelpBrowser::Impl
{
    // QPointer turns null if the peer deletes the browser, so View() builds a new one rather than
    // using a dangling pointer.
    QPointer<LocalTextBrowser> view;
};

CHelpBrowser::CHelpBrowser() : m_impl(std::make_unique<Impl>()) {}

CHelpBrowser::~CHelpBrowser() = default;

BOOL CHelpBrowser::IsExternalLink(const CString& href)
{
    // Strict parsing makes a malformed address FALSE. "http:page" has no host and is also refused,
    // and "mailto:" needs a non-empty address part.
    QUrl url(QString::fromUtf8(href.GetString()), QUrl::StrictMode);
    if (!url.isValid())
        return FALSE;
    QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return (scheme == QLatin1String("http") || scheme == QLatin1String("https")) && !url.host().isEmpty();
}

void CHelpBrowser::PreSubclassWindow()
{
    View();
}

CHelpBrowser::Impl* CHelpBrowser::View() const
{
    if (m_impl->view)
        return m_impl.get();
    WindowState* state = FindWindowState(m_hWnd);
    // Before the window exists there is no peer to hold the view, so callers get nullptr and do
    // nothing.
    if (!state)
        return nullptr;
    auto* layout = new QVBoxLayout(state->peer);
    layout->setContentsMargins(0, 0, 0, 0);
    m_impl->view = new LocalTextBrowser(state->peer);
    m_impl->view->setFont(state->peer->font());
    layout->addWidget(m_impl->view);
    return m_impl.get();
}

void CHelpBrowser::SetHtml(const CString& html)
{
    if (Impl* impl = View())
    {
        impl->view->setHtml(QString::fromUtf8(html.GetString()));
        impl->view->verticalScrollBar()->setValue(0);
    }
}

CString CHelpBrowser::GetPlainText() const
{
    Impl* impl = View();
    return impl ? CString(impl->view->toPlainText().toUtf8().toStdString()) : CString();
}

BOOL CHelpBrowser::GetLinkRect(const CString& href, LPRECT rect) const
{
    Impl* impl = View();
    if (!impl || !rect)
        return FALSE;
    QTextBrowser* view = impl->view;
    QString target = QString::fromUtf8(href.GetString());
    for (QTextBlock block = view->document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it)
        {
            QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().anchorHref() != target)
                continue;
            QTextCursor cursor(view->document());
            // Aims at the middle character of the first fragment carrying that href.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            view->setTextCursor(cursor);
            view->ensureCursorVisible();
            QRect box = view->cursorRect(cursor);
            // The cursor box is in viewport coordinates; mapping to the peer gives window
            // coordinates, around which a 3x3 rectangle is built.
            QPoint middle = view->viewport()->mapTo(view->parentWidget(), box.center());
            *rect = RECT{middle.x() - 1, middle.y() - 1, middle.x() + 2, middle.y() + 2};
            return TRUE;
        }
    return FALSE;
}
