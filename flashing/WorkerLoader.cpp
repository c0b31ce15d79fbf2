/*
 * Runs the two loader-product workers. Each reads the package, which must hold at least
 * roles.imageCount entries, writes the loader image through the loader-product stage, comes back
 * on the run product's handle and sends main image entry 0. The two-image worker first reads the
 * version byte of the second image the device runs, and sends entry 1 only when that byte differs
 * from the package's. The handles live in LoaderHandles, so every return closes them, and the run
 * handle is closed before FinishWorker lets the page see the end.
 */
#include "flashing/WorkerLoader.h"

#include "device/HidTransport.h"
#include "flashing/FirmwarePackage.h"
#include "flashing/LoaderProductStage.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerFrame.h"
#include "flashing/WorkerJobAccess.h"
#include "platform/core/Clock.h"

namespace
{
constexpr BYTE CMD_READ_INFO = 3;
constexpr BYTE INFO_SECOND_IMAGE_VERSION = 0x3E;
constexpr int SECOND_IMAGE_VERSION_BYTE = 16;

struct LoaderRoles
{
    int loaderEntry;
    int imageCount; // entries the worker reads
    const char* firstStartTag;
};

const LoaderRoles TWO_IMAGE_ROLES = {2, 3, "[0][quenn]"};
const LoaderRoles ONE_IMAGE_ROLES = {1, 2, "[0][qb]"};

// The handles of a run, closed at either end.
struct LoaderHandles
{
    HANDLE loader = nullptr;
    HANDLE run = nullptr;
    ~LoaderHandles()
    {
        CloseWorkerHandle(loader);
        CloseWorkerHandle(run);
    }
};

FirmwarePackageImage Entry(const FirmwarePackage& package, int index)
{
    FirmwarePackageImage image;
    package.GetImage(index, PACKAGE_TABLE_B, image);
    return image;
}

// The preamble and the loader stage up to the run product; FALSE after the failure end.
BOOL EnterRunProductThroughLoader(FirmwarePackage& package, const LoaderRoles& roles, LoaderHandles& handles)
{
    PackageRules rules;
    rules.minimumImages = roles.imageCount;
    if (!WorkerPreamble(package, rules))
        return FALSE;
    FirmwarePackageImage loaderImage = Entry(package, roles.loaderEntry);
    LoaderStageFailure failure = EnterLoaderProduct(handles.loader);
    // Each stage runs only while the one before it left no failure tag, so the first tag found is
    // the one reported, together with the loader image's type.
    if (!failure.tag)
        failure = FlashLoaderImage(handles.loader, package, loaderImage);
    if (!failure.tag)
        failure = ReturnToRunProduct(handles.loader, handles.run);
    if (!failure.tag)
        return TRUE;
    FailLoaderStage(failure, loaderImage.type);
    return FALSE;
}

BOOL SendMainImage(LoaderHandles& handles, const FirmwarePackage& package, int entry, const char* startTag)
{
    LoaderStageFailure failure = SendLoaderMainImage(handles.run, package, Entry(package, entry), startTag);
    if (!failure.tag)
        return TRUE;
    FailLoaderStage(failure);
    return FALSE;
}

// The version byte of the image the device runs as its second; 0 when it does not say.
BYTE ReadSecondImageVersion(HANDLE& run)
{
    HidCommandRequest request{};
    request[0] = 1;
    request[1] = CMD_READ_INFO;
    request[2] = INFO_SECOND_IMAGE_VERSION;
    HidCommandResponse answer{};
    // A failed exchange gives 0, which the comparison treats like any version byte: the second
    // image is still sent unless the package's version also works out to 0.
    return HidExchange(run, request, answer) ? answer[SECOND_IMAGE_VERSION_BYTE] : 0;
}

// The run handle is closed before the page can see the end.
void FinishLoaderWorker(LoaderHandles& handles)
{
    CloseWorkerHandle(handles.run);
    FinishWorker(FALSE);
}
} // namespace

UINT HidLoaderTwoImageUpdateThreadProc(LPVOID)
{
    FirmwarePackage package;
    LoaderHandles handles;
    if (!EnterRunProductThroughLoader(package, TWO_IMAGE_ROLES, handles))
        return 0;
    BYTE runningVersion = ReadSecondImageVersion(handles.run);
    if (!SendMainImage(handles, package, 0, TWO_IMAGE_ROLES.firstStartTag))
        return 0;
    FirmwarePackageImage second = Entry(package, 1);
    // The package's version is 10 times its first byte plus its second, so bytes 1 and 2 match a
    // running byte of 12. Any other byte sends entry 1 over a handle opened anew.
    if (runningVersion != 10 * second.version[0] + second.version[1])
    {
        // Before the second image the run handle and the main window's HID handles are closed, and
        // after LOADER_STAGE_SWITCH_PAUSE_MS the product is opened again.
        CloseWorkerHandle(handles.run);
        RunContext().device->CloseHidHandles();
        Sleep(LOADER_STAGE_SWITCH_PAUSE_MS);
        handles.run = OpenDeviceWithAttempts(RunContext().device->m_productId, LOADER_STAGE_OPEN_ATTEMPTS);
        if (!handles.run)
        {
            FailLoaderStage({"[10][qb]", TRUE});
            return 0;
        }
        if (!SendMainImage(handles, package, 1, "[0][quenn]"))
            return 0;
    }
    FinishLoaderWorker(handles);
    return 0;
}

UINT HidLoaderUpdateThreadProc(LPVOID)
{
    FirmwarePackage package;
    LoaderHandles handles;
    if (!EnterRunProductThroughLoader(package, ONE_IMAGE_ROLES, handles) ||
        !SendMainImage(handles, package, 0, ONE_IMAGE_ROLES.firstStartTag))
        return 0;
    FinishLoaderWorker(handles);
    return 0;
}
