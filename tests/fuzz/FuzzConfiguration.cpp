// The configuration file as the main window reads it at start-up, written
// back at the end and read again.
#include "app/CUpdaterDlg.h"
#include "platform/ui/MessageLoop.h"
#include "res/ProgramResources.h"
#include "res/ResourceIds.h"
#include "tests/fuzz/FuzzTarget.h"

#include <cstdlib>

namespace
{
// Builds the dialog on the first call and keeps it for the whole process. setenv does not
// overwrite a QT_QPA_PLATFORM that is already set. The program folder is made before the dialog,
// so its configuration file lives there.
CUpdaterDlg& MainWindow()
{
    static CUpdaterDlg* window = []
    {
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        FuzzProgramFolder();
        InitUiApplication();
        RegisterProgramResources();
        auto* created = new CUpdaterDlg();
        created->Create(IDD_UPDATER_DIALOG);
        return created;
    }();
    return *window;
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    CUpdaterDlg& window = MainWindow();
    // Each input replaces the whole configuration file, so no earlier run's settings carry over
    // into this load.
    FuzzProgramFolder().WriteFile("IMG/TarvoVelmixDeviceManager.kolvuconf", FuzzText(data, size));
    window.LoadConfiguration();
    FUZZ_CHECK(window.UiLanguage() >= 0 && window.UiLanguage() < UI_LANG_COUNT);
    const int language = window.UiLanguage();
    const int productId = window.Device().m_productId;
    const BOOL apply = window.AppliesToFirmwareLanguage();
    // A save must succeed. A second load of what was saved must then give back the language,
    // product and firmware-language flag that the fuzzed file produced.
    FUZZ_CHECK(window.SaveConfiguration() == 1);
    window.LoadConfiguration();
    FUZZ_CHECK(window.UiLanguage() == language && window.Device().m_productId == productId &&
               window.AppliesToFirmwareLanguage() == apply);
    return 0;
}
