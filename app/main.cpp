// The program's entry point.
#include "app/CUpdaterApp.h"
#include "app/HeadlessRun.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageLoop.h"

int main()
{
    // The program folder and its IMG folder, as an installer would have made
    // them. Without them the program still runs; it keeps nothing, silently.
    PrepareProgramFolder();
    if (IsOffscreenDisplay())
        SetModalHook(SaveMainWindowPictureHook(HeadlessPicturePath(GetModuleFolder())));
    return AfxWinMain(g_app);
}
