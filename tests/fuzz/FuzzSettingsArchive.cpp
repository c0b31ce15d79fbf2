// A settings archive in the IMG folder, read back as the restore page reads
// it; the first byte chooses the product whose archive it is.
#include "firmware/SettingsArchiveReader.h"
#include "flashing/SettingsArchive.h"
#include "tests/fuzz/FuzzTarget.h"

namespace
{
// Products of different archive layouts.
const ProductId kProducts[] = {0x4D10, 0x3142, 0x5310, 0x3020, 0x6020, 0x6A01, 0x4010, 0x5524};
} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    ProductId productId = kProducts[data[0] % std::size(kProducts)];
    FuzzProgramFolder();
    CString path;
    if (!GetSettingsArchivePath(productId, path))
        return 0;
    FuzzProgramFolder().WriteFile(path.Mid(FuzzProgramFolder().Path().GetLength() + 1).GetString(),
                                  FuzzText(data + 1, size - 1));
    DeviceSettings record;
    SettingsArchiveKeys keys;
    BOOL archiveRead = FALSE;
    int restorable = ReadSettingsArchive(productId, record, keys, archiveRead);
    FUZZ_CHECK(archiveRead);
    // Only an archive that holds every key the writer writes may be restored.
    FUZZ_CHECK(!restorable || keys.HasEveryWrittenKey());
    return 0;
}
