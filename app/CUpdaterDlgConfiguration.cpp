// The main window's start state and the configuration file that keeps the
// language, the target product, the voice-prompt language and the last folder
// between runs: key=value lines in the IMG folder beside the program.
#include "app/CUpdaterDlg.h"
#include "app/ManagerUpdateCheck.h"
#include "app/UiLanguageLocale.h"
#include "platform/core/CStdioFile.h"
#include "platform/core/FileReplacement.h"
#include "platform/core/ProgramFolder.h"
#include "text/LanguageNames.h"

#include <string>

namespace
{
const char kConfigurationFileName[] = "TarvoVelmixDeviceManager.kolvuconf";
constexpr UINT kReadBlockSize = 1024;
const char kReplacementCharacter[] = "\xEF\xBF\xBD"; // U+FFFD

// Empty when the program's folder is unknown.
CString ConfigurationFilePath()
{
    CString folder = GetProgramFolder();
    if (folder.IsEmpty())
        return CString();
    return AppendPath(AppendPath(folder, "IMG"), kConfigurationFileName);
}

// Every byte of the file; FALSE when it cannot be opened or read.
BOOL ReadWholeFile(const CString& path, std::string& bytes)
{
    CFile file;
    if (!file.Open(path, CFile::modeRead | CFile::shareDenyWrite))
        return FALSE;
    try
    {
        char block[kReadBlockSize];
        while (UINT count = file.Read(block, sizeof block))
            bytes.append(block, count);
    }
    catch (const CFileException&)
    {
        return FALSE;
    }
    return TRUE;
}

// The length of the well-formed UTF-8 character at bytes[at], 0 when there is
// none there. NUL counts as malformed: no value of the file holds one.
size_t Utf8CharacterLength(const std::string& bytes, size_t at)
{
    auto lead = static_cast<unsigned char>(bytes[at]);
    if (lead >= 0x01 && lead < 0x80)
        return 1;
    size_t length;
    unsigned smallest;
    if ((lead & 0xE0) == 0xC0)
    {
        length = 2;
        smallest = 0x80;
    }
    else if ((lead & 0xF0) == 0xE0)
    {
        length = 3;
        smallest = 0x800;
    }
    else if ((lead & 0xF8) == 0xF0)
    {
        length = 4;
        smallest = 0x10000;
    }
    else
        return 0;
    if (bytes.size() - at < length)
        return 0;
    unsigned codePoint = lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i)
    {
        auto next = static_cast<unsigned char>(bytes[at + i]);
        if ((next & 0xC0) != 0x80)
            return 0;
        codePoint = codePoint << 6 | (next & 0x3F);
    }
    if (codePoint < smallest || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF))
        return 0;
    return length;
}

// The file's text, decoded once from all of its bytes, so that a character
// split between two read blocks stays whole. Malformed bytes become U+FFFD.
CString DecodeText(const std::string& bytes)
{
    std::string text;
    text.reserve(bytes.size());
    for (size_t at = 0; at < bytes.size();)
    {
        size_t length = Utf8CharacterLength(bytes, at);
        if (length == 0)
        {
            text += kReplacementCharacter;
            ++at;
            continue;
        }
        text.append(bytes, at, length);
        at += length;
    }
    return CString(std::move(text));
}

// The UI language named by an English language name; English for a name that
// is unknown or names no UI language.
int UiLanguageFromName(const CString& name)
{
    int id = FindLanguageNameId(name, TRUE);
    return id >= 0 && id < UI_LANG_COUNT ? id : UI_LANG_ENGLISH;
}

void ApplySetting(CUpdaterDlg& dlg, const CString& key, const CString& value)
{
    if (key == "keyManagerVersion")
        dlg.m_managerVersionText = value;
    else if (key == "keyManagerLanguage")
        dlg.UiLanguageChosen(UiLanguageFromName(value));
    else if (key == "keyApplyToFirmwareLanguage")
        dlg.ApplyToFirmwareLanguageChosen(_wtoi(value) != 0);
    else if (key == "keyDeviceTarget")
        dlg.ProductChosen(_wtoi(value));
    else if (key == "keyFirmwareLanguage")
        dlg.FirmwareLanguageChosen(value);
    else if (key == "keyCurrentPath")
        dlg.FolderUsed(value);
}

void ApplyConfigurationText(CUpdaterDlg& dlg, const CString& text)
{
    int position = 0;
    for (CString line = text.Tokenize("\n", position); position >= 0; line = text.Tokenize("\n", position))
    {
        int equals = line.Find('=');
        if (equals <= 0)
            continue;
        CString key = line.Left(equals);
        CString value = line.Mid(equals + 1);
        ApplySetting(dlg, key.Trim(), value.Trim());
    }
}

// A text with a line break would split its line and could pass for other
// keys on the next start; it is kept only when it fits on one line.
BOOL FitsOnOneLine(const CString& value)
{
    return value.FindOneOf("\r\n") < 0;
}

CString ConfigurationText(const CUpdaterDlg& dlg)
{
    CString text;
    text.AppendFormat("%s=v%d.%d%s\n", "keyManagerVersion", MANAGER_VERSION_MAJOR, MANAGER_VERSION_MINOR, "");
    text.AppendFormat("%s=%s\n", "keyManagerLanguage", GetEnglishLanguageName(dlg.UiLanguage()));
    text.AppendFormat("%s=%d\n", "keyApplyToFirmwareLanguage", dlg.AppliesToFirmwareLanguage() ? 1 : 0);
    text.AppendFormat("%s=%d\n", "keyDeviceTarget", dlg.Device().m_productId);
    if (!dlg.FirmwareLanguage().IsEmpty() && FitsOnOneLine(dlg.FirmwareLanguage()))
        text.AppendFormat("%s=%s\n", "keyFirmwareLanguage", dlg.FirmwareLanguage());
    if (!dlg.CurrentPath().IsEmpty() && FitsOnOneLine(dlg.CurrentPath()))
        text.AppendFormat("%s=%s\n", "keyCurrentPath", dlg.CurrentPath());
    return text;
}
} // namespace

void CUpdaterDlg::LoadConfiguration()
{
    ResetState();
    WindowDevice().ResetHidHandles();
    m_progressBar.ShowWindow(SW_HIDE);
    m_progressBar.SetRange(0, 100);
    m_progressBar.SetStep(1);
    m_progressBar.SetPos(0);
    m_percentSign.ShowWindow(SW_HIDE);
    m_percentValue.ShowWindow(SW_HIDE);

    CString path = ConfigurationFilePath();
    std::string bytes;
    if (!path.IsEmpty() && ReadWholeFile(path, bytes))
        ApplyConfigurationText(*this, DecodeText(bytes));
    ApplyUiLanguageLocale(UiLanguage());
}

int CUpdaterDlg::SaveConfiguration()
{
    if (IsBusy() || SubPageListOpen())
        return 0;
    WriteConfiguration();
    return 1;
}

void CUpdaterDlg::WriteConfiguration()
{
    WindowDevice().CloseHidHandles();
    KeepConfiguration();
}

void CUpdaterDlg::KeepConfiguration()
{
    CString path = ConfigurationFilePath();
    if (path.IsEmpty())
        return;
    // Written beside the file and renamed over it once complete: a failed
    // write loses this run's settings but keeps the earlier file.
    FileReplacement replacement(path);
    CStdioFile file;
    if (!replacement.Open(file))
        return;
    try
    {
        file.WriteString(ConfigurationText(*this));
        replacement.Commit(file);
    }
    catch (const CFileException&)
    {
        // The settings of this run are lost; the program still closes.
    }
}
