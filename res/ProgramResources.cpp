#include "res/ProgramResources.h"

#include "platform/ui/CMenu.h"
#include "platform/ui/Resources.h"
#include "res/DialogTemplates.h"
#include "res/ProgramBitmaps.h"
#include "res/ResourceIds.h"

namespace
{
// clang-format off
// The main window's context menu; the main window puts in the texts of the UI language.
const MenuTemplateItem kContextMenu[] = {
    {0, MF_POPUP,     0,                        "Menu"},
    {1, MF_STRING,    ID_MENU_ABOUT,            "About..."},
    {1, MF_SEPARATOR, 0,                        nullptr},
    {1, MF_STRING,    ID_MENU_MANAGER_LANGUAGE, "Manager Language"},
    {1, MF_STRING,    ID_MENU_DIAGNOSTIC_LOG,   "Diagnostic Log"},
    {1, MF_SEPARATOR, 0,                        nullptr},
    {1, MF_STRING,    ID_MENU_CLOSE,            "Close"},
};
// clang-format on
} // namespace

void RegisterProgramResources()
{
    static bool registered = false;
    if (registered)
        return;
    registered = true;
    for (const DialogTemplate* dialogTemplate : ProgramDialogTemplates())
        RegisterDialogTemplate(dialogTemplate);
    RegisterProgramBitmaps();
    RegisterMenuTemplate(IDR_CONTEXT_MENU, kContextMenu,
                         static_cast<int>(sizeof(kContextMenu) / sizeof(kContextMenu[0])));
    RegisterStringResource(IDS_ABOUTBOX, "&About Updater...");
}
