/*
 * Saves a picture of the main dialog once its first page is shown and idle, then closes it. The
 * picture's path comes from an environment variable or from the program folder.
 */
#include "app/HeadlessRun.h"

#include "app/CUpdaterDlg.h"
#include "platform/ui/CBitmap.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/WindowImage.h"

#include "platform/core/FileReplacement.h"
#include "platform/core/ProgramFolder.h"

#include <cstdio>
#include <cstdlib>

namespace
{
const char kPictureVariable[] = "DEVICEMANAGER_PICTURE";
const char kPictureName[] = "main-window.png";
} // namespace

ModalHook SaveMainWindowPictureHook(const CString& path)
{
    return [path](CDialog& dialog)
    {
        auto* main = dynamic_cast<CUpdaterDlg*>(&dialog);
        // Any other dialog run with this hook is left alone.
        if (!main)
            return;
        // Waits with a limit of 5000 for a page to be chosen, then with a limit of 30000 for the
        // window to stop being busy.
        PumpMessagesUntil([main] { return main->Page() != PAGE_NONE; }, 5000);
        // The first page may start the manager's update check: show the page once it is idle.
        PumpMessagesUntil([main] { return !main->IsBusy(); }, 30000);
        // Handles the messages still waiting before the window is grabbed.
        PumpMessages();
        CBitmap picture;
        if (GrabWindow(main, picture) && SaveBitmapAsPng(picture, path))
            std::printf("No display: saved a picture of the main window as %s\n", path.GetString());
        else
            std::fprintf(stderr, "No display, and the picture %s could not be saved\n", path.GetString());
        // The dialog ends with IDOK whether or not the picture was saved.
        main->EndDialog(IDOK);
    };
}

CString HeadlessPicturePath(const CString& programFolder)
{
    const char* named = std::getenv(kPictureVariable);
    // An empty variable counts as unset.
    if (named && *named)
        return named;
    return IsWritableFolder(programFolder) ? AppendPath(programFolder, kPictureName) : CString(kPictureName);
}
