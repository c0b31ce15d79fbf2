// A read-only HTML view for local help pages, filling its window. The document
// is handed over as text and shown as it is: nothing it refers to is fetched,
// neither from the network nor from files, so pictures and style sheets it
// names stay empty. A click on a link to a web page ("http:", "https:") or a
// mail address ("mailto:") hands the address to ShellOpen; every other link
// does nothing.
#pragma once

#include "platform/ui/CWnd.h"

#include <memory>

class CHelpBrowser : public CWnd
{
public:
    CHelpBrowser();
    ~CHelpBrowser() override;

    // Shows the document from its top; an empty text shows an empty page.
    void SetHtml(const CString& html);
    // The shown document as plain text (the words a reader sees, without markup).
    CString GetPlainText() const;
    // Scrolls the first link to href into view and gives the client rectangle
    // of its middle; FALSE when the document has no such link.
    BOOL GetLinkRect(const CString& href, LPRECT rect) const;

    // TRUE for a link target that a click hands to ShellOpen.
    static BOOL IsExternalLink(const CString& href);

protected:
    void PreSubclassWindow() override;

private:
    struct Impl;
    // Makes the view inside the window once the window exists.
    Impl* View() const;
    std::unique_ptr<Impl> m_impl;
};
