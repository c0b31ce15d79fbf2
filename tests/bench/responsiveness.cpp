// The longest stretch during which the window's thread handles no event,
// while (1) a worker downloads a 100 MiB firmware file from a local server
// that sends 2 MB a second, as the update page's timer 206 starts it, and
// (2) the window's thread loads a 50 MB list that is refused, as the update
// page's timer 201 loads the "Firmware" list, and (3) the window's thread
// asks for a list from a server that takes the connection and never answers,
// until the list bound ends the wait. A probe thread queues work for
// the window's thread every 5 ms; the longest wait of a probe is the figure.
// Run: bench_responsiveness [file MiB]; the goal is 100 ms at most.
#include "appservices/FileDownloadWorker.h"
#include "appservices/HttpDownload.h"
#include "platform/ui/CWnd.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowCore.h"
#include "tests/bench/StallProbe.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/SilentTcpServer.h"
#include "tests/support/TempFolder.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace
{
using SteadyClock = std::chrono::steady_clock;

constexpr UINT kDoneMessage = WM_USER + 1;

// A window that notes the download's end message.
class DoneWindow : public CWnd
{
public:
    bool done = false;
    WPARAM number = 0;

protected:
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        if (message == kDoneMessage)
        {
            done = true;
            number = wParam;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};
} // namespace

int main(int argc, char** argv)
{
    InitUiApplication();
    const size_t fileMiB = argc > 1 ? std::max(1, std::atoi(argv[1])) : 100;
    LocalHttpServer server;
    TempFolder folder;
    std::string body(fileMiB * 1024 * 1024, '\0');
    for (size_t i = 0; i < body.size(); ++i)
        body[i] = static_cast<char>(i * 7919 >> 3);
    server.ServeThrottled("/big.img", std::move(body), 2 * 1000 * 1000);
    server.Serve("/Firmware", std::string(50 * 1000 * 1000, 'x'));

    DoneWindow window;
    window.CreateEx(0, "Probe", "", WS_POPUP | WS_VISIBLE, CRect(0, 0, 730, 486), nullptr, 0);
    FileDownloadWorker download;
    StallProbe fileProbe;
    auto started = SteadyClock::now();
    download.Start(server.Url("/big.img"), folder.File("big.img"), window.GetSafeHwnd(), kDoneMessage, 0);
    PumpMessagesUntil([&] { return window.done; }, 3600 * 1000);
    double fileStall = fileProbe.Finish();
    double fileSeconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
    std::printf(
        "%zu MiB file at 2 MB/s on a worker: %d in %.1f s; longest stall of the window's thread %.1f ms\n",
        fileMiB, download.EndedResult(window.number, 0), fileSeconds, fileStall);

    StallProbe listProbe;
    char* block = nullptr;
    int listResult = 0;
    RunOnUiThread([&] { listResult = HttpDownloadList(server.Url("/Firmware"), &block); });
    PumpMessagesUntil([&] { return listResult != 0; }, 60000);
    double listStall = listProbe.Finish();
    std::printf("Refused 50 MB list on the window's thread: %d; longest stall %.1f ms\n", listResult,
                listStall);

    SilentTcpServer silent;
    StallProbe silentProbe;
    int silentResult = 0;
    started = SteadyClock::now();
    RunOnUiThread([&] { silentResult = HttpDownloadList(silent.Url("/Firmware"), &block); });
    PumpMessagesUntil([&] { return silentResult != 0; }, 120000);
    double silentSeconds = std::chrono::duration<double>(SteadyClock::now() - started).count();
    double silentStall = silentProbe.Finish();
    std::printf(
        "List from a server that never answers, on the window's thread: %d after %.1f s (bound %.1f s); "
        "longest stall %.1f ms\n",
        silentResult, silentSeconds, LIST_DOWNLOAD_LIMITS.totalMilliseconds / 1000.0, silentStall);
    return 0;
}
