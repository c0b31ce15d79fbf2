// The main window and its dialogs in a real X session under a window manager
// (the tests app_x11, under icewm with its taskbar, and app_x11_openbox; without
// an X server and a window manager they are skipped). The window manager and the pointer are
// driven with xdotool and read back with xprop and xwininfo, as the user's
// desktop sees the windows.
#include "app/CUpdaterDlg.h"
#include "platform/ui/CFileDialog.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/app/PageFlowTestWindow.h"
#include "tests/support/ModalHook.h"
#include "tests/support/TempFolder.h"
#include "tests/support/UiDriver.h"
#include "tests/support/WindowStateRequest.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace
{
// The standard output of a shell command.
std::string Output(const std::string& command)
{
    std::string text;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[512];
        while (size_t read = fread(buffer, 1, sizeof buffer, pipe))
            text.append(buffer, read);
        pclose(pipe);
    }
    return text;
}

bool WindowManagerRuns()
{
    return !IsOffscreenDisplay() &&
           Output("xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null").find("window id") != std::string::npos;
}

// The window ids that follow "# " in xprop's answer for a root property.
std::vector<std::string> RootWindowList(const char* property)
{
    std::string text = Output(std::string("xprop -root ") + property);
    std::vector<std::string> ids;
    size_t at = text.find("# ");
    if (at == std::string::npos)
        return ids;
    std::istringstream list(text.substr(at + 2));
    for (std::string id; std::getline(list, id, ',');)
        ids.push_back(id.substr(id.find_first_not_of(' ')));
    for (std::string& id : ids)
        id.erase(id.find_last_not_of(" \n") + 1);
    return ids;
}

std::string Property(const std::string& window, const char* property)
{
    return Output("xprop -id " + window + " " + property + " 2>/dev/null");
}

bool Contains(const std::string& text, const char* part)
{
    return text.find(part) != std::string::npos;
}

// The managed window that is transient for another (the dialog), and the one that is not.
void FindWindows(std::string& owner, std::string& dialog)
{
    for (const std::string& id : RootWindowList("_NET_CLIENT_LIST"))
        (Contains(Property(id, "WM_TRANSIENT_FOR"), "window id") ? dialog : owner) = id;
}

// The managed window that is transient for none: the main window.
std::string OwnerWindow()
{
    std::string owner, dialog;
    FindWindows(owner, dialog);
    return owner;
}

// Whether the condition holds within the time limit, measured in real time:
// a look through xprop and xwininfo takes time of its own.
template <class Condition> bool WaitFor(Condition condition, int limitMs)
{
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(limitMs);
    while (std::chrono::steady_clock::now() < end)
    {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return condition();
}

// The managed window transient for the owner, once the window manager lists
// it; empty if none comes within the time.
std::string AwaitTransientOf(const std::string& owner)
{
    std::string found;
    WaitFor(
        [&]
        {
            for (const std::string& id : RootWindowList("_NET_CLIENT_LIST"))
                if (Contains(Property(id, "WM_TRANSIENT_FOR"), ("# " + owner).c_str()))
                    found = id;
            return !found.empty();
        },
        5000);
    return found;
}

bool Viewable(const std::string& window)
{
    return Contains(Output("xwininfo -id " + window + " 2>/dev/null"), "IsViewable");
}

// Viewable, in the normal state, and stacked above the owner.
bool BackOnTop(const std::string& dialog, const std::string& owner)
{
    if (!Viewable(dialog) || !Contains(Property(dialog, "WM_STATE"), "Normal"))
        return false;
    std::vector<std::string> stacking = RootWindowList("_NET_CLIENT_LIST_STACKING");
    auto dialogAt = std::find(stacking.begin(), stacking.end(), dialog);
    auto ownerAt = std::find(stacking.begin(), stacking.end(), owner);
    return dialogAt != stacking.end() && ownerAt != stacking.end() && dialogAt > ownerAt;
}

// The window's top-left corner on the screen as the X server places it.
std::pair<int, int> ScreenOrigin(const std::string& window)
{
    std::string text = Output("xwininfo -id " + window);
    auto value = [&](const char* label)
    {
        size_t at = text.find(label);
        return at == std::string::npos ? -1 : std::stoi(text.substr(at + std::string(label).size()));
    };
    return std::make_pair(value("Absolute upper-left X:"), value("Absolute upper-left Y:"));
}

// The window's place and size on the screen, "x,y wxh".
std::string Geometry(const std::string& window)
{
    const std::pair<int, int> at = ScreenOrigin(window);
    std::string text = Output("xwininfo -id " + window);
    auto value = [&](const char* label)
    {
        size_t found = text.find(label);
        return found == std::string::npos
                   ? std::string("?")
                   : std::to_string(std::stoi(text.substr(found + std::strlen(label))));
    };
    return std::to_string(at.first) + "," + std::to_string(at.second) + " " + value("Width:") + "x" +
           value("Height:");
}

// The window's size as the X server has it, "WxH".
std::string Size(const std::string& window)
{
    const std::string geometry = Geometry(window);
    return geometry.substr(geometry.find(' ') + 1);
}

std::string Xdotool(const std::string& arguments)
{
    return Output("xdotool " + arguments);
}

std::string At(CPoint point)
{
    return " mousemove " + std::to_string(point.x) + " " + std::to_string(point.y);
}

class DesktopSessionTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { RegisterProgramResources(); }
    void SetUp() override
    {
        if (!WindowManagerRuns())
            GTEST_SKIP() << "needs an X server with a window manager";
    }
    // The main window made and shown, with half a second for the window
    // manager to map it; false when it could not be made.
    static bool ShowMainWindow(CUpdaterDlg& main)
    {
        if (!main.Create(IDD_UPDATER_DIALOG))
            return false;
        main.ShowWindow(SW_SHOW);
        PumpMessagesUntil([] { return false; }, 500);
        return true;
    }
};
} // namespace

// The About box is kept off the taskbar, where an entry of its own would let
// the user minimise it alone and leave its owner blocked. Asked to minimise
// the dialog, the window manager either refuses (icewm) or takes the owner
// with it (openbox): the owner is never left showing with the dialog gone.
// Once the owner is minimised and activated again, as its taskbar entry or a
// window list does, the dialog is back on top of it.
TEST_F(DesktopSessionTest, NoDialogIsLostWhileItsOwnerShows)
{
    CUpdaterDlg main;
    ASSERT_TRUE(ShowMainWindow(main));

    std::string owner, dialog, dialogState, afterMinimise;
    bool ownerLeftBlocked = false, backOnTop = false;
    std::thread user;
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            HWND shownWindow = shown.m_hWnd;
            user = std::thread(
                [&, shownWindow]
                {
                    WaitFor([&] { return FindWindows(owner, dialog), !dialog.empty(); }, 5000);
                    dialogState = Property(dialog, "_NET_WM_STATE");
                    Xdotool("windowminimize " + dialog);
                    // The window manager's answer: the dialog alone hidden would be the fault.
                    ownerLeftBlocked = WaitFor([&] { return !Viewable(dialog) && Viewable(owner); }, 1000);
                    afterMinimise = Property(dialog, "WM_STATE") + Property(owner, "WM_STATE");
                    Xdotool("windowminimize --sync " + owner);
                    Xdotool("windowactivate " + owner);
                    backOnTop = WaitFor([&] { return BackOnTop(dialog, owner); }, 5000);
                    ::PostMessage(shownWindow, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                });
        });
    UiClick(main.m_aboutButton);
    user.join();
    ASSERT_EQ(hook.Count(), 1);
    ASSERT_FALSE(dialog.empty()) << "the window manager lists the About box";
    EXPECT_TRUE(Contains(dialogState, "_NET_WM_STATE_SKIP_TASKBAR")) << dialogState;
    EXPECT_FALSE(ownerLeftBlocked) << "the owner shows with its dialog hidden: " << afterMinimise;
    EXPECT_TRUE(backOnTop) << "the About box is viewable, normal and above its owner once the owner is back";
    main.DestroyWindow();
}

// A press and release with no time between on a free spot leave the window
// where it was and the pointer free: the next click reaches the "?" button.
// A press, a move of 10 pixels and a release move the window by 10 pixels.
TEST_F(DesktopSessionTest, ATapLeavesTheWindowInPlaceAndADragOfTenPixelsMovesItByTen)
{
    CUpdaterDlg main;
    ASSERT_TRUE(ShowMainWindow(main));
    const std::string window = OwnerWindow();
    ASSERT_FALSE(window.empty());
    const std::pair<int, int> start = ScreenOrigin(window);
    CPoint free(60, 30);
    main.ClientToScreen(&free);
    CRect about;
    main.m_aboutButton.GetWindowRect(&about);

    Xdotool(At(free) + " mousedown 1 mouseup 1");
    PumpMessagesUntil([] { return false; }, 300);
    Xdotool(At(CPoint(free.x + 60, free.y + 40)));
    PumpMessagesUntil([] { return false; }, 500);
    EXPECT_EQ(ScreenOrigin(window), start) << "the tap moved the window";

    ScopedModalHook hook([](CDialog& shown) { shown.EndDialog(IDOK); });
    Xdotool(At(about.CenterPoint()) + " click 1");
    EXPECT_TRUE(PumpMessagesUntil([&] { return hook.Count() == 1; }, 3000))
        << "the click after the tap reaches the \"?\" button";

    Xdotool(At(free) + " mousedown 1" + At(CPoint(free.x + 10, free.y)) + " mouseup 1");
    PumpMessagesUntil([&] { return ScreenOrigin(window) != start; }, 3000);
    PumpMessagesUntil([] { return false; }, 300);
    EXPECT_EQ(ScreenOrigin(window), std::make_pair(start.first + 10, start.second));
    main.DestroyWindow();
}

// The diagnostic report's save dialog and the question it asks before
// replacing a file belong to the main window as the program's own dialogs
// do: neither is listed in the taskbar, each stays above the window it came
// from. Whichever of the three windows is minimised, the main window never
// shows without them, and once it is activated again, as its taskbar entry
// or a window list does, both are back on top. The question, of fixed
// size, declines full screen. Answered, they leave a main window that
// answers "?" and NEXT.
TEST_F(DesktopSessionTest, TheSaveDialogAndItsQuestionStayWithTheMainWindow)
{
    TempFolder folder;
    folder.WriteFile("report.kolvulog", "kept");
    ScriptedUpdaterDlg main;
    ASSERT_TRUE(main.Create(IDD_UPDATER_DIALOG));
    main.ShowWindow(SW_SHOW);
    PumpMessagesUntil([&] { return main.Page() == PAGE_WELCOME; }, 3000);
    ASSERT_EQ(main.Page(), PAGE_WELCOME);
    main.FolderUsed(folder.Path() + "/");
    const std::string owner = OwnerWindow();
    ASSERT_FALSE(owner.empty());

    std::string dialog, question, dialogState, questionState;
    std::vector<std::string> leftBlocked, notBackOnTop;
    bool questionKept = false;
    std::thread user;
    SetFileDialogShownHook(
        [&](FileDialogView& shown)
        {
            shown.TypeFileName(folder.File("report.kolvulog"));
            user = std::thread(
                [&]
                {
                    dialog = AwaitTransientOf(owner);
                    if (dialog.empty())
                        return;
                    Xdotool("windowactivate --sync " + dialog + " key Return");
                    question = AwaitTransientOf(dialog);
                    if (question.empty())
                        return Xdotool("windowactivate --sync " + dialog + " key Escape"), void();
                    dialogState = Property(dialog, "_NET_WM_STATE");
                    questionState = Property(question, "_NET_WM_STATE");
                    for (const auto& [what, window] :
                         {std::make_pair("the question", question), std::make_pair("the save dialog", dialog),
                          std::make_pair("the main window", owner)})
                    {
                        Xdotool("windowminimize " + window);
                        if (WaitFor([&]
                                    { return Viewable(owner) && !(Viewable(dialog) && Viewable(question)); },
                                    1000))
                            leftBlocked.push_back(what);
                        Xdotool("windowactivate " + owner);
                        if (!WaitFor([&] { return BackOnTop(dialog, owner) && BackOnTop(question, dialog); },
                                     5000))
                            notBackOnTop.push_back(what);
                    }
                    // The question is of fixed size too: it keeps its size asked to go
                    // full screen. Its place is the window manager's to choose: openbox
                    // may place a transient again as it leaves the requested state.
                    const std::string questionSize = Size(question);
                    RequestWindowState(question, "_NET_WM_STATE_FULLSCREEN");
                    std::this_thread::sleep_for(std::chrono::milliseconds(600));
                    questionKept = WaitFor(
                        [&] {
                            return Size(question) == questionSize &&
                                   !Contains(Property(question, "_NET_WM_STATE"), "FULLSCREEN");
                        },
                        3000);
                    Xdotool("windowactivate --sync " + question + " key Escape");
                    WaitFor([&] { return !Viewable(question); }, 5000);
                    Xdotool("windowactivate --sync " + dialog + " key Escape");
                });
        });
    main.SendMessage(WM_COMMAND, MAKEWPARAM(ID_MENU_DIAGNOSTIC_LOG, 0), 0);
    user.join();
    SetFileDialogShownHook(nullptr);
    ASSERT_FALSE(dialog.empty()) << "the save dialog is transient for the main window";
    ASSERT_FALSE(question.empty()) << "the question is transient for the save dialog";
    EXPECT_TRUE(Contains(dialogState, "_NET_WM_STATE_SKIP_TASKBAR")) << dialogState;
    EXPECT_TRUE(Contains(questionState, "_NET_WM_STATE_SKIP_TASKBAR")) << questionState;
    EXPECT_EQ(leftBlocked, std::vector<std::string>{})
        << "minimised, the main window shows without its dialogs";
    EXPECT_EQ(notBackOnTop, std::vector<std::string>{})
        << "minimised, the dialogs are not back above the main window";
    EXPECT_TRUE(questionKept) << "the question kept its size, with no full-screen state";
    EXPECT_EQ(folder.ReadFile("report.kolvulog"), "kept") << "answered No, the file is kept";

    ScopedModalHook about([](CDialog& shown) { shown.EndDialog(IDOK); });
    CRect button;
    main.m_aboutButton.GetWindowRect(&button);
    Xdotool(At(button.CenterPoint()) + " click 1");
    EXPECT_TRUE(PumpMessagesUntil([&] { return about.Count() == 1; }, 3000)) << "\"?\" answers";
    main.m_nextButton.GetWindowRect(&button);
    Xdotool(At(button.CenterPoint()) + " click 1");
    EXPECT_TRUE(PumpMessagesUntil([&] { return main.Page() == PAGE_RECOGNITION; }, 3000)) << "NEXT answers";
    main.DestroyWindow();
}

// A window of fixed size asked to go full screen or maximised, as the window
// manager's key or menu or a pager asks, stays where it was at its size and
// holds neither state: the main window and the About box over it alike.
TEST_F(DesktopSessionTest, FixedSizeWindowsDeclineFullScreenAndMaximised)
{
    CUpdaterDlg main;
    ASSERT_TRUE(ShowMainWindow(main));

    struct Request
    {
        const char* what;
        const char* first;
        const char* second;
    };
    const Request requests[] = {
        {"full screen", "_NET_WM_STATE_FULLSCREEN", ""},
        {"maximised", "_NET_WM_STATE_MAXIMIZED_VERT", "_NET_WM_STATE_MAXIMIZED_HORZ"},
    };
    std::string owner, dialog;
    std::vector<std::string> changed;
    std::thread user;
    ScopedModalHook hook(
        [&](CDialog& shown)
        {
            HWND shownWindow = shown.m_hWnd;
            user = std::thread(
                [&, shownWindow]
                {
                    WaitFor([&] { return FindWindows(owner, dialog), !dialog.empty(); }, 5000);
                    for (const auto& [name, window] :
                         {std::make_pair("the main window", owner), std::make_pair("the About box", dialog)})
                        for (const Request& request : requests)
                        {
                            const std::string before = Geometry(window);
                            RequestWindowState(window, request.first, request.second);
                            // The window manager's answer, then the window's.
                            std::this_thread::sleep_for(std::chrono::milliseconds(600));
                            auto kept = [&]
                            {
                                std::string state = Property(window, "_NET_WM_STATE");
                                return Geometry(window) == before && !Contains(state, "FULLSCREEN") &&
                                       !Contains(state, "MAXIMIZED");
                            };
                            if (!WaitFor(kept, 3000))
                                changed.push_back(std::string(name) + " " + request.what + ": " + before +
                                                  " became " + Geometry(window) + " " +
                                                  Property(window, "_NET_WM_STATE"));
                        }
                    ::PostMessage(shownWindow, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                });
        });
    UiClick(main.m_aboutButton);
    user.join();
    ASSERT_FALSE(dialog.empty()) << "the window manager lists the About box";
    EXPECT_EQ(changed, std::vector<std::string>{});
    main.DestroyWindow();
}

// Dragged up, left, and past every edge of the screen, the window keeps its
// top band, with "?" and X, on the work area: the drag still moves it, and a
// click on "?" afterwards reaches the button. A window larger than the work
// area (the main window at scale 2) is moved by the window manager: it moves
// all the same, its top stays on the work area and the window on the screen.
TEST_F(DesktopSessionTest, ADragPastAnyEdgeKeepsTheTopBandOnTheWorkArea)
{
    CUpdaterDlg main;
    ASSERT_TRUE(ShowMainWindow(main));
    const std::string window = OwnerWindow();
    ASSERT_FALSE(window.empty());
    // The work area of the first desktop: "_NET_WORKAREA(CARDINAL) = x, y, width, height, ...".
    int left = -1, top = -1, areaWidth = 0, areaHeight = 0;
    const std::string area = Output("xprop -root _NET_WORKAREA");
    ASSERT_EQ(std::sscanf(area.c_str() + area.find('=') + 1, "%d, %d, %d, %d", &left, &top, &areaWidth,
                          &areaHeight),
              4)
        << area;
    const int right = left + areaWidth, bottom = top + areaHeight;
    // In the X server's pixels, which the scale multiplies.
    int width = 0, height = 0;
    const std::string size = Geometry(window);
    ASSERT_EQ(std::sscanf(size.c_str() + size.find(' '), "%dx%d", &width, &height), 2) << size;
    const char* scaleSetting = std::getenv("QT_SCALE_FACTOR");
    const int scale = scaleSetting ? std::max(std::atoi(scaleSetting), 1) : 1;
    const int bandHeight = 40 * scale;
    const bool fits = width <= areaWidth && height <= areaHeight;

    const struct
    {
        const char* what;
        int dx, dy;
    } drags[] = {{"down", 0, 2000},
                 {"up", 0, -2000},
                 {"right", 2000, 0},
                 {"left", -2000, 0},
                 {"down and right", 2000, 2000},
                 {"up and left", -2000, -2000}};
    for (const auto& drag : drags)
    {
        SCOPED_TRACE(drag.what);
        const std::pair<int, int> start = ScreenOrigin(window);
        // A free point of the band, clear of the screen's edges.
        CPoint from(std::max(start.first, 0) + 60, start.second + 30);
        if (from.x >= right - 2)
            from.x = right - 40;
        // The pointer moves in steps and stops at the screen's edge, as the user's does.
        std::string steps = At(from) + " mousedown 1";
        for (int step = 1; step <= 8; ++step)
            steps += At(CPoint(std::max(from.x + drag.dx * step / 8, 0),
                               std::max(from.y + drag.dy * step / 8, 0))) +
                     " sleep 0.03";
        // The window answers while the pointer moves: the window manager's
        // move, where it takes over, follows the pointer from then on.
        std::atomic<bool> released = false;
        std::thread user(
            [&]
            {
                Xdotool(steps + " sleep 0.2 mouseup 1");
                released = true;
            });
        PumpMessagesUntil([&] { return released.load(); }, 10000);
        user.join();
        PumpMessagesUntil([] { return false; }, 300);
        const std::pair<int, int> at = ScreenOrigin(window);
        EXPECT_NE(at, start) << "the drag moved the window";
        EXPECT_GE(at.second, top);
        if (fits)
        {
            EXPECT_GE(at.first, left);
            EXPECT_LE(at.first + width, right);
            EXPECT_LE(at.second + bandHeight, bottom);
        }
        else
        {
            EXPECT_LT(at.second, bottom);
            EXPECT_LT(at.first, right);
            EXPECT_GT(at.first + width, left);
        }
    }
    if (!fits)
        return main.DestroyWindow(), void();

    ScopedModalHook hook([](CDialog& shown) { shown.EndDialog(IDOK); });
    CRect about;
    main.m_aboutButton.GetWindowRect(&about);
    Xdotool(At(about.CenterPoint()) + " click 1");
    EXPECT_TRUE(PumpMessagesUntil([&] { return hook.Count() == 1; }, 3000)) << "\"?\" is reachable";
    main.DestroyWindow();
}
