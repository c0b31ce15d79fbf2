// A firmware package as the workers read and verify it, and every image it
// names, read through its bytes.
#include "flashing/FirmwarePackage.h"
#include "tests/fuzz/FuzzTarget.h"

namespace
{
// Every byte of each image the table names, so that a range outside the file shows.
void TouchImages(const FirmwarePackage& package, FirmwarePackageTable table)
{
    int count = std::min(package.GetImageCount(), 64);
    for (int index = 0; index < count; ++index)
    {
        FirmwarePackageImage image;
        if (!package.GetImage(index, table, image))
            continue;
        if (const BYTE* bytes = package.GetImageData(image))
        {
            volatile BYTE sum = 0;
            for (DWORD i = 0; i < image.length; ++i)
                sum = sum + bytes[i];
        }
    }
}
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    FirmwarePackage package;
    if (!package.ReadFromMemory(data, size))
        return 0;
    for (FirmwarePackageTable table : {PACKAGE_TABLE_A, PACKAGE_TABLE_B})
    {
        package.Verify(package.GetModelCode(), table);
        TouchImages(package, table);
    }
    return 0;
}
