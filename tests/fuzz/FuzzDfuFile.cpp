// A DFU file as the DFU road checks it and reads its payload.
#include "platform/dfu/DfuFile.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    TempProgramFolder& folder = FuzzProgramFolder();
    folder.WriteFile("firmware.dfu", FuzzText(data, size));
    CStringX path(folder.File("firmware.dfu").GetString());
    std::string identification;
    bool valid = DfuFile::Load(path, &identification);
    std::string payload;
    FUZZ_CHECK(DfuFile::ReadPayload(path, payload) == valid);
    FUZZ_CHECK(!valid || payload.size() + DfuFile::SUFFIX_SIZE == size);
    return 0;
}
