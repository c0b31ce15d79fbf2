/*
 * Implements the job shared by a page, its timers and the worker. Messages keeps one status text
 * per UI language under its own lock. The revision list is two parallel vectors grown in steps of
 * 50, plus an index from lower-cased language name to the first position. The job owns at most one
 * notice together with the function that destroys it, and counts ended runs under m_runLock.
 */
#include "flashing/UpdateJob.h"

#include "platform/core/CSingleLock.h"

#include <utility>

namespace
{
constexpr int REVISION_CAPACITY_STEP = 50;

bool IsLanguage(int language)
{
    // Set ignores a language outside 0 to UI_LANG_COUNT - 1; Take and Get return empty text for
    // one.
    return language >= 0 && language < UI_LANG_COUNT;
}

// Two names equal ignoring case have the same key.
std::string LanguageKey(const CString& language)
{
    // Copied first because MakeLower lowers the string in place; "English" and "ENGLISH" both give
    // "english".
    return CString(language).MakeLower().str();
}
} // namespace

void UpdateJob::Messages::Set(int language, const CString& text)
{
    CSingleLock lock(&m_lock, TRUE);
    if (IsLanguage(language))
        m_texts[language] = text;
}

CString UpdateJob::Messages::Take(int language)
{
    CSingleLock lock(&m_lock, TRUE);
    if (!IsLanguage(language))
        return CString();
    // Read and emptied under one lock, so a Set from another thread lands either before (and is
    // taken) or after (and is kept for the next Take).
    CString text = m_texts[language];
    m_texts[language].Empty();
    return text;
}

CString UpdateJob::Messages::Get(int language) const
{
    CSingleLock lock(&m_lock, TRUE);
    return IsLanguage(language) ? m_texts[language] : CString();
}

void UpdateJob::Messages::Clear()
{
    CSingleLock lock(&m_lock, TRUE);
    for (CString& text : m_texts)
        text.Empty();
}

UpdateJob::UpdateJob()
    : m_revisionFiles(REVISION_CAPACITY_STEP), m_revisionLanguages(REVISION_CAPACITY_STEP),
      m_revisionCapacity(REVISION_CAPACITY_STEP)
{
}

UpdateJob::~UpdateJob()
{
    ClosePopup();
}

void UpdateJob::Reset(int kind)
{
    // Only the update kind touches the state and server version; every other kind goes idle and
    // sets the backup flag.
    if (kind == UPDATE_JOB_KIND_UPDATE)
    {
        m_state = JOB_PAGE_ENTERED;
        m_serverVersion = FirmwareVersion();
    }
    else
    {
        m_state = JOB_IDLE;
        m_backupAvailable = TRUE;
    }
    m_serverFile.Empty();
    m_messages.Clear();
    m_revisionCount = 0;
    m_revisionIndex.clear();
    m_progress = -10;
    m_done = FALSE;
    ClosePopup();
}

void UpdateJob::GrowRevisions()
{
    m_revisionCapacity += REVISION_CAPACITY_STEP;
    m_revisionFiles.resize(m_revisionCapacity);
    m_revisionLanguages.resize(m_revisionCapacity);
}

void UpdateJob::AddRevision(const CString& file, const CString& language)
{
    // Count rises first, so the new pair goes at count - 1; the 51st call sees 51 > 50 and grows
    // to 100 before writing index 50.
    ++m_revisionCount;
    if (m_revisionCount > m_revisionCapacity)
        GrowRevisions();
    m_revisionFiles[m_revisionCount - 1] = file;
    m_revisionLanguages[m_revisionCount - 1] = language;
    // emplace leaves an existing key alone, which is what keeps the first index of a repeated
    // language.
    m_revisionIndex.emplace(LanguageKey(language), m_revisionCount - 1); // a repeat keeps the first
}

int UpdateJob::FindRevisionLanguage(const CString& language) const
{
    auto found = m_revisionIndex.find(LanguageKey(language));
    return found == m_revisionIndex.end() ? -1 : found->second;
}

int UpdateJob::SetServerVersion(const CString& text)
{
    return ParseVersionMajorMinor(text, &m_serverVersion.m_major, &m_serverVersion.m_minor) ? 1 : 0;
}

int UpdateJob::SetServerVersion4(const CString& text)
{
    FirmwareVersion& v = m_serverVersion;
    return ParseVersionFourPart(text, &v.m_releaseType, &v.m_number, &v.m_major, &v.m_minor) ? 1 : 0;
}

void UpdateJob::SetPopup(CDialogMessageBox* popup, PopupDestroyer destroy)
{
    // The former notice is destroyed with its own destroyer before the new pair replaces it.
    ClosePopup();
    m_popup = popup;
    m_destroyPopup = destroy;
}

void UpdateJob::ClosePopup()
{
    if (!m_popup)
        return;
    // m_popup is cleared before the destroyer runs, so a ClosePopup reached during destruction
    // finds nothing to destroy.
    CDialogMessageBox* popup = m_popup;
    m_popup = nullptr;
    if (m_destroyPopup)
        m_destroyPopup(popup);
}

CDialogMessageBox* UpdateJob::TakePopup()
{
    // The destroyer is dropped with the notice, since the caller now destroys it.
    m_destroyPopup = nullptr;
    return std::exchange(m_popup, nullptr);
}

void UpdateJob::EndRun()
{
    CSingleLock lock(&m_runLock, TRUE);
    // Changed only under m_runLock, so a holder of RunLock sees the number fixed.
    ++m_runNumber;
}
