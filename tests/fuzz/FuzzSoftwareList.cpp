// The "Software" list as the WELCOME page reads it.
#include "appservices/ServerVersionList.h"
#include "tests/fuzz/FuzzTarget.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    std::string body = FuzzText(data, size);
    ServerVersionList list(body.c_str());
    SoftwareRelease release = list.ReadSoftwareRelease();
    // Whatever the body holds, a release file is either empty or a plain file name.
    FUZZ_CHECK(release.file.IsEmpty() || ServerVersionList::IsPlainFileName(release.file));
    // Splitting with a limit of 4 must never yield more than 4 fields, even for lines with extra
    // separators.
    for (const CString& line : list.GetLines())
        FUZZ_CHECK(ServerVersionList::SplitFields(line, 4).size() <= 4);
    return 0;
}
