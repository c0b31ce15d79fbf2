// The program's entry point.
#include "app/CUpdaterApp.h"
#include "app/HeadlessRun.h"
#include "platform/core/ProgramFolder.h"
#include "platform/ui/CWinApp.h"
#include "platform/ui/MessageLoop.h"
#include "platform/ui/ProgramEnd.h"

int main()
{
    // Before any thread starts, so that every thread inherits the block and
    // only the message loop takes the signals of a logout or a terminal.
    BlockProgramEndSignals();
    // The program folder and its IMG folder, as an installer would have made
    // them. Without them the program still runs; it keeps nothing, silently.
    PrepareProgramFolder();
    if (IsOffscreenDisplay())
        SetModalHook(SaveMainWindowPictureHook(HeadlessPicturePath(GetModuleFolder())));
    return AfxWinMain(g_app);
}
