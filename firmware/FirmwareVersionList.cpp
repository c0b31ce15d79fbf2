/*
 * Parses the server's firmware lists line by line. Each line is split at colons, and the number of
 * fields tells the kinds apart: two for a build number, three for a release with its file, four
 * for a language revision with its file. ReadFirmwareList feeds each line to a FirmwareListReader,
 * which remembers whether the model's block has started and stops at the first line that leaves
 * it. ReadRevisionsList runs its own loop and also matches the archived version. Both write the
 * server version, file and revisions into the caller's UpdateJob and return the preselected
 * revision's index.
 */
#include "firmware/FirmwareVersionList.h"

#include "appservices/ServerVersionList.h"
#include "flashing/UpdateJob.h"
#include "model/DeviceSettings.h"
#include "model/FirmwareVersion.h"

#include <vector>

namespace
{
// Fields of a line as the lists are split: name, version, then file or
// language and file.
enum FieldCount
{
    BUILD_LINE = 2,
    RELEASE_LINE = 3,
    LANGUAGE_LINE = 4,
};

// Splits a line at the first colon of what remains, at most three times and
// only while that colon is not the first character of the remainder: an empty
// name or field ends the splitting, and the rest stays in the last field.
std::vector<CString> SplitListLine(const CString& line)
{
    std::vector<CString> fields;
    CString rest = line;
    // "Model: v1.2: English: fw.img" gives four fields and "a:b:c:d:e" gives a, b, c and "d:e". A
    // line starting with a colon stays one field.
    for (int colon; fields.size() < LANGUAGE_LINE - 1 && (colon = rest.Find(':')) >= 1;)
    {
        fields.push_back(rest.Left(colon).Trim());
        rest = rest.Mid(colon + 1);
    }
    fields.push_back(rest.Trim());
    return fields;
}

// The version field without its prefix character, into the job's server version.
void SetServerVersion(UpdateJob& job, const CString& field, BOOL fourPart)
{
    if (fourPart)
        job.SetServerVersion4(field.Mid(1));
    else
        job.SetServerVersion(field.Mid(1));
}

// A line of the model whose file may be used.
bool IsModelLine(const std::vector<CString>& fields, const CString& keyName)
{
    // Only called with three or four fields, where the last field is the file.
    return fields[0] == keyName && ServerVersionList::IsPlainFileName(fields.back());
}

// The "Firmware" list's reading state.
class FirmwareListReader
{
public:
    FirmwareListReader(const CString& keyName, BOOL fourPart, const CString& firmwareLanguage, UpdateJob& job)
        : m_keyName(keyName), m_fourPart(fourPart), m_firmwareLanguage(firmwareLanguage), m_job(job)
    {
    }

    // FALSE once the list has nothing more for the model.
    bool Read(const std::vector<CString>& fields)
    {
        // A line of any other field count, such as a blank one, is skipped before the model's
        // block and ends reading after it.
        switch (fields.size())
        {
        case LANGUAGE_LINE:
            return ReadLanguageLine(fields);
        case RELEASE_LINE:
            return ReadReleaseLine(fields);
        case BUILD_LINE:
            return ReadBuildLine(fields);
        default:
            return !Started();
        }
    }

    int Selected() const { return m_selected; }

private:
    bool Started() const { return m_matched || m_languages; }

    // Rules, in order: an "OTA" line of the model ends the list; after a matched release line, any
    // language line ends it; another model's line is skipped before the run and ends it once the
    // run has begun; a repeated language is skipped. The first line sets the version and is
    // selected at index 0. A later line is selected only when its language matches, ignoring case.
    // For example, English, French, German with "german" wanted gives selected 2; with no match,
    // English stays selected.
    bool ReadLanguageLine(const std::vector<CString>& fields)
    {
        const CString& language = fields[2];
        if (fields[0] == m_keyName && language == "OTA")
            return false;
        bool ours = IsModelLine(fields, m_keyName);
        if (m_matched)
            return false;
        if (!ours)
            return !m_languages;
        if (m_job.FindRevisionLanguage(language) >= 0)
            return true;
        if (!m_languages)
        {
            m_languages = true;
            SetServerVersion(m_job, fields[1], m_fourPart);
            m_job.AddRevision(fields[3], language);
            m_selected = 0;
            m_job.m_serverFile = fields[3];
            return true;
        }
        m_job.AddRevision(fields[3], language);
        if (language.CompareNoCase(m_firmwareLanguage) == 0)
        {
            m_selected = m_job.FindRevisionLanguage(language);
            m_job.m_serverFile = m_job.m_revisionFiles[m_selected];
        }
        return true;
    }

    bool ReadReleaseLine(const std::vector<CString>& fields)
    {
        if (Started())
            return false;
        if (IsModelLine(fields, m_keyName))
        {
            m_matched = true;
            SetServerVersion(m_job, fields[1], m_fourPart);
            m_job.m_serverFile = fields[2];
        }
        // Reading continues so that a following build line can add the number.
        return true;
    }

    bool ReadBuildLine(const std::vector<CString>& fields)
    {
        // A build line ends the block. Its value has no prefix character: "Model: 7" sets the
        // number to 7.
        if (!Started())
            return true;
        if (fields[0] == m_keyName)
            m_job.m_serverVersion.m_number = _wtoi(fields[1]);
        return false;
    }

    const CString& m_keyName;
    BOOL m_fourPart;
    const CString& m_firmwareLanguage;
    UpdateJob& m_job;
    bool m_matched = false;
    bool m_languages = false;
    // Stays -1 until the first language line of the model is read.
    int m_selected = -1;
};

// TRUE when the version field names the archived firmware version.
bool IsArchivedVersion(const CString& field, BOOL fourPart, const DeviceSettings& archived)
{
    CString text = field.Mid(1);
    if (fourPart)
    {
        int a = 0, b = 0, c = 0, d = 0;
        ParseVersionFourPart(text, &a, &b, &c, &d);
        // The parsed parts go in as c, d, a, b. The third and fourth positions are where FourParts
        // prints major and minor.
        return archived.CompareFirmwareVersionFull(c, d, a, b) == 0;
    }
    int major = 0, minor = 0;
    ParseVersionMajorMinor(text, &major, &minor);
    return archived.CompareFirmwareVersion(major, minor) == 0;
}
} // namespace

int ReadFirmwareList(const char* body, const CString& keyName, BOOL fourPart, const CString& firmwareLanguage,
                     UpdateJob& job)
{
    FirmwareListReader reader(keyName, fourPart, firmwareLanguage, job);
    ServerVersionList list(body);
    for (const CString& line : list.GetLines())
    {
        if (!reader.Read(SplitListLine(line)))
            break;
    }
    return reader.Selected();
}

// A model release line whose major.minor equals the archived one is taken as the backup and ends
// reading; other release lines keep searching. A run of the model's language lines of the archived
// version is taken instead. The run ends at the first line outside it or at the next release line.
int ReadRevisionsList(const char* body, const CString& keyName, BOOL fourPart, const DeviceSettings& archived,
                      const CString& firmwareLanguage, UpdateJob& job)
{
    bool started = false;
    int selected = -1;
    ServerVersionList list(body);
    for (const CString& line : list.GetLines())
    {
        std::vector<CString> fields = SplitListLine(line);
        bool ours = fields.size() >= RELEASE_LINE && IsModelLine(fields, keyName);
        if (fields.size() == RELEASE_LINE)
        {
            if (started)
                break;
            if (!ours)
                continue;
            SetServerVersion(job, fields[1], fourPart);
            job.m_serverFile = fields[2];
            if (archived.CompareFirmwareVersion(job.m_serverVersion.m_major, job.m_serverVersion.m_minor) ==
                0)
            {
                job.m_backupAvailable = TRUE;
                break;
            }
            continue;
        }
        if (fields.size() != LANGUAGE_LINE || !ours || !IsArchivedVersion(fields[1], fourPart, archived))
        {
            if (started)
                break;
            continue;
        }
        const CString& language = fields[2];
        if (job.FindRevisionLanguage(language) >= 0)
            continue;
        job.AddRevision(fields[3], language);
        if (!started)
        {
            started = true;
            job.m_backupAvailable = TRUE;
            selected = 0;
            job.m_serverFile = fields[3];
        }
        else if (language.CompareNoCase(firmwareLanguage) == 0)
        {
            // The revision just added is selected by position, the job's revision count less one.
            selected = job.m_revisionCount - 1;
            job.m_serverFile = fields[3];
        }
    }
    return selected;
}
