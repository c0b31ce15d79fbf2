// A version list published on the server ("Software", "Firmware",
// "Revisions"): 8-bit text, one entry per line, fields separated by ':'.
//
//   name : version : file              release line
//   name : version : language : file   language line
//   name : build                       build line
//
// Lines end at "\n"; a "\r" before it ends up in the last field and goes with
// its trimming. Empty lines are skipped. Every field is trimmed of blanks at
// both ends; a version carries one prefix character ("v") before major.minor.
#pragma once

#include "platform/core/CString.h"

#include <vector>

// The manager's own release as the "Software" list offers it. Without a
// matching release line the values stay 1.2.0 with no file, which is never newer.
struct SoftwareRelease
{
    int major = 1;
    int minor = 2;
    int build = 0;
    CString file;
};

class ServerVersionList
{
public:
    // The name of the manager's lines in the "Software" list.
    static constexpr const char* SOFTWARE_NAME = "TarvoVelmixDeviceManagerForWindows";

    // Splits a downloaded body (zero-terminated) into its non-empty lines.
    explicit ServerVersionList(const char* body);

    // The non-empty lines in list order, without their "\n".
    const std::vector<CString>& GetLines() const { return m_lines; }

    // The trimmed fields of a line, split at its first maxFields - 1 colons;
    // the last field keeps the rest of the line, further colons included. A
    // line that starts with ':' has no fields. So 1 field is a line without a
    // colon, 2 a build line, 3 a release line, 4 a language line.
    static std::vector<CString> SplitFields(const CString& line, int maxFields);

    // Major and minor of a version field, after its prefix character:
    // "v1.3" gives 1 and 3; a version without a dot gives 0 and 0.
    static void ParseVersionField(const CString& field, int& major, int& minor);

    // TRUE when a file field can serve as a local file name: not empty, and
    // no "/", "\", ":" or "..", so it cannot lead out of the folder it is saved in.
    static BOOL IsPlainFileName(const CString& file);

    // The "Software" reader: the first release line of the name, with the
    // build from a build line of the name before it or directly after it.
    // Reading stops at the line after the release line. A release whose file
    // is not a plain name is not offered.
    SoftwareRelease ReadSoftwareRelease(const char* name = SOFTWARE_NAME) const;

    // The address of the "Software" list, in the software folder.
    static CString GetSoftwareListUrl();

private:
    std::vector<CString> m_lines;
};
