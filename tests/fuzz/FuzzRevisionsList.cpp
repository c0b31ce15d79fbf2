// The "Revisions" list as the restore page reads it for an archived record;
// the first byte chooses the version form, the next two the archived version.
#include "appservices/ServerVersionList.h"
#include "firmware/FirmwareVersionList.h"
#include "flashing/UpdateJob.h"
#include "model/DeviceSettings.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    if (size < 3)
        return 0;
    BOOL fourPart = data[0] & 1;
    DeviceSettings archived;
    archived.m_firmwareVersion = {data[1], data[2], 0, 0};
    std::string body = FuzzText(data + 3, size - 3);
    UpdateJob job;
    int selected = ReadRevisionsList(body.c_str(), "YORSKE", fourPart, archived, "English", job);
    FUZZ_CHECK(selected >= -1 && selected < job.m_revisionCount);
    for (int i = 0; i < job.m_revisionCount; ++i)
        FUZZ_CHECK(ServerVersionList::IsPlainFileName(job.m_revisionFiles[i]));
    return 0;
}
