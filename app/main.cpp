// The program's entry point.
#include "app/CUpdaterApp.h"
#include "app/HeadlessRun.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageLoop.h"

int main()
{
    if (IsOffscreenDisplay())
        SetModalHook(SaveMainWindowPictureHook(AppendPath(GetProgramFolder(), "main-window.png")));
    return AfxWinMain(g_app);
}
