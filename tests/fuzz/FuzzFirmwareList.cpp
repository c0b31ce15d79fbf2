// The "Firmware" list as the update page reads it; the first byte chooses
// the version form (four parts for one model).
#include "appservices/ServerVersionList.h"
#include "firmware/FirmwareVersionList.h"
#include "flashing/UpdateJob.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size == 0)
        return 0;
    BOOL fourPart = data[0] & 1;
    std::string body = FuzzText(data + 1, size - 1);
    UpdateJob job;
    int selected = ReadFirmwareList(body.c_str(), "YORSKE", fourPart, "English", job);
    FUZZ_CHECK(selected >= -1 && selected < job.m_revisionCount);
    FUZZ_CHECK(job.m_serverFile.IsEmpty() || ServerVersionList::IsPlainFileName(job.m_serverFile));
    return 0;
}
