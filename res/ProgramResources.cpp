#include "res/ProgramResources.h"

#include "platform/ui/Resources.h"
#include "res/DialogTemplates.h"
#include "res/ProgramBitmaps.h"
#include "res/ResourceIds.h"

void RegisterProgramResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const DialogTemplate* dialogTemplate : ProgramDialogTemplates())
        RegisterDialogTemplate(dialogTemplate);
    RegisterProgramBitmaps();
    RegisterStringResource(IDS_ABOUTBOX, "&About Updater...");
}
