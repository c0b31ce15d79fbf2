// The help browser: local HTML shown as it is, nothing fetched, and only web
// and mail links handed to the desktop's opener.
#include "platform/core/ShellOpen.h"
#include "platform/ui/CDataExchange.h"
#include "platform/ui/CDialog.h"
#include "platform/ui/CHelpBrowser.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/Resources.h"
#include "tests/support/UiDriver.h"

#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>
#include <vector>

namespace
{
constexpr UINT IDD_TEST_HELP = 9010;
constexpr int IDC_HELP_VIEW = 2201;

// clang-format off
const DialogControl kHelpControls[] = {
    {IDC_HELP_VIEW, "Shell.Explorer.2", "", WS_VISIBLE | WS_TABSTOP, 0, 0, 0, 200, 120, 0},
};
const DialogTemplate kHelpDialog = {IDD_TEST_HELP, WS_POPUP | WS_SYSMENU, 0, 0, 0, 200, 120, "Help",
                                    "Arial", 10, kHelpControls, 1};
// clang-format on

class HelpDialog : public CDialog
{
public:
    HelpDialog() : CDialog(IDD_TEST_HELP) {}
    CHelpBrowser m_view;

protected:
    void DoDataExchange(CDataExchange* dx) override { DDX_Control(dx, IDC_HELP_VIEW, m_view); }
};

// A listening socket on 127.0.0.1 that counts the connections made to it.
class ListeningSocket
{
public:
    ListeningSocket()
    {
        m_fd = socket(AF_INET, SOCK_STREAM, 0);
        sockaddr_in address{};
        address.sin_family = AF_INET;
        address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
        socklen_t length = sizeof(address);
        bind(m_fd, reinterpret_cast<sockaddr*>(&address), length);
        listen(m_fd, 8);
        getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length);
        m_port = ntohs(address.sin_port);
        fcntl(m_fd, F_SETFL, O_NONBLOCK);
    }
    ~ListeningSocket() { close(m_fd); }
    ListeningSocket(const ListeningSocket&) = delete;
    ListeningSocket& operator=(const ListeningSocket&) = delete;

    std::string Origin() const { return "http://127.0.0.1:" + std::to_string(m_port); }
    int Connections()
    {
        int count = 0;
        for (int client; (client = accept(m_fd, nullptr, nullptr)) >= 0; ++count)
            close(client);
        return count;
    }

private:
    int m_fd = -1;
    int m_port = 0;
};
} // namespace

class HelpBrowserTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        RegisterDialogTemplate(&kHelpDialog);
        SetShellOpenerForTesting(
            [this](const CString& target)
            {
                opened.push_back(target.str());
                return TRUE;
            });
        ASSERT_TRUE(dialog.Create(IDD_TEST_HELP));
        dialog.ShowWindow(SW_SHOW);
        PumpMessages();
    }
    void TearDown() override { SetShellOpenerForTesting(nullptr); }

    // Clicks the link to href where it shows.
    void ClickLink(const CString& href)
    {
        CRect rect;
        ASSERT_TRUE(dialog.m_view.GetLinkRect(href, &rect)) << href.str();
        UiClickAt(dialog.m_view, rect.CenterPoint());
    }

    HelpDialog dialog;
    std::vector<std::string> opened;
};

TEST_F(HelpBrowserTest, ShowsTheDocumentAsText)
{
    dialog.m_view.SetHtml("<html><body><h3>Connect</h3><p>Plug in the <b>USB</b> cable.</p></body></html>");
    CString text = dialog.m_view.GetPlainText();
    EXPECT_NE(text.Find("Connect"), -1) << text.str();
    EXPECT_NE(text.Find("Plug in the USB cable."), -1) << text.str();
    EXPECT_EQ(text.Find("<b>"), -1);
    dialog.m_view.SetHtml("");
    EXPECT_TRUE(dialog.m_view.GetPlainText().IsEmpty());
}

TEST_F(HelpBrowserTest, WebAndMailLinksGoToTheOpenerOthersDoNothing)
{
    dialog.m_view.SetHtml("<p><a href=\"https://example.com/help\">Web help</a></p>"
                          "<p><a href=\"mailto:support@example.com\">Write to us</a></p>"
                          "<p><a href=\"file:///bin/sh\">A program</a></p>"
                          "<p><a href=\"other.html\">Another page</a></p>");
    ClickLink("https://example.com/help");
    ClickLink("mailto:support@example.com");
    ClickLink("file:///bin/sh");
    ClickLink("other.html");
    EXPECT_EQ(opened, (std::vector<std::string>{"https://example.com/help", "mailto:support@example.com"}));
    EXPECT_NE(dialog.m_view.GetPlainText().Find("Web help"), -1) << "the page stays";
}

TEST_F(HelpBrowserTest, LinkKinds)
{
    struct Row
    {
        const char* href;
        BOOL external;
    };
    const Row rows[] = {
        {"http://example.com/", TRUE},
        {"HTTPS://example.com/a?b=c", TRUE},
        {"mailto:help@example.com", TRUE},
        {"mailto:", FALSE},
        {"http://", FALSE},
        {"file:///etc/passwd", FALSE},
        {"javascript:alert(1)", FALSE},
        {"webpage_fi.html", FALSE},
        {"-https://example.com", FALSE},
        {"", FALSE},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.href);
        EXPECT_EQ(CHelpBrowser::IsExternalLink(row.href), row.external);
    }
}

TEST_F(HelpBrowserTest, FetchesNothingTheDocumentNames)
{
    ListeningSocket server;
    std::string origin = server.Origin();
    dialog.m_view.SetHtml(CString(
        ("<html><head><link rel=\"stylesheet\" href=\"" + origin + "/style.css\"></head><body><img src=\"" +
         origin + "/picture.png\"><p>Text</p><img src=\"file:///etc/hostname\"></body></html>")
            .c_str()));
    for (int i = 0; i < 5; ++i)
        PumpMessages();
    EXPECT_EQ(server.Connections(), 0);
    EXPECT_NE(dialog.m_view.GetPlainText().Find("Text"), -1);
}
