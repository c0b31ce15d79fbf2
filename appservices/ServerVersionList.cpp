/*
 * Splits a downloaded version list into its non-empty lines once, at construction; the readers
 * then cut each line into trimmed colon fields, parse the version after its prefix character, and
 * offer a release only when its file field passes the plain-name test.
 */
#include "appservices/ServerVersionList.h"

#include "appservices/ServerAccess.h"
#include "model/FirmwareVersion.h"

#include <cstdlib>
#include <cstring>

ServerVersionList::ServerVersionList(const char* body)
{
    const char* end = body + std::strlen(body);
    for (const char* start = body; start < end;)
    {
        const char* newline = static_cast<const char*>(std::memchr(start, '\n', end - start));
        const char* lineEnd = newline ? newline : end;
        // Two "\n" in a row give an empty line, which is skipped; a line holding only "\r" is
        // kept.
        if (lineEnd > start)
            m_lines.emplace_back(start, static_cast<int>(lineEnd - start));
        start = lineEnd + 1;
    }
}

std::vector<CString> ServerVersionList::SplitFields(const CString& line, int maxFields)
{
    std::vector<CString> fields;
    if (line.GetLength() > 0 && line[0] == ':')
        return fields;
    int start = 0;
    // With maxFields 3, "Tool : v1.3 : a:b" gives "Tool", "v1.3" and "a:b".
    while (static_cast<int>(fields.size()) < maxFields - 1)
    {
        int colon = line.Find(':', start);
        if (colon < 0)
            break;
        fields.push_back(line.Mid(start, colon - start).Trim());
        start = colon + 1;
    }
    fields.push_back(line.Mid(start).Trim());
    return fields;
}

void ServerVersionList::ParseVersionField(const CString& field, int& major, int& minor)
{
    ParseVersionMajorMinor(field.Mid(1), &major, &minor);
}

BOOL ServerVersionList::IsPlainFileName(const CString& file)
{
    // Rejects "..\x.exe" and also "a..b.exe", since any ".." counts.
    return !file.IsEmpty() && file.FindOneOf("/\\:") < 0 && file.Find("..") < 0;
}

SoftwareRelease ServerVersionList::ReadSoftwareRelease(const char* name) const
{
    SoftwareRelease release;
    bool taken = false;
    for (const CString& line : m_lines)
    {
        std::vector<CString> fields = SplitFields(line, 3);
        bool ours = !fields.empty() && fields[0] == name;
        // The build is taken before the break below, so a build line right after the release line
        // still counts; among build lines before it the last one wins.
        if (ours && fields.size() == 2)
            release.build = _wtoi(fields[1]);
        if (taken)
            break; // only the one line after the release line is looked at
        if (ours && fields.size() == 3)
        {
            ParseVersionField(fields[1], release.major, release.minor);
            release.file = fields[2];
            taken = true;
        }
    }
    // The file becomes the proposed name of the saved installer.
    if (taken && !IsPlainFileName(release.file))
        return SoftwareRelease();
    return release;
}

CString ServerVersionList::GetSoftwareListUrl()
{
    return GetSoftwareBaseUrl() + "Software";
}
