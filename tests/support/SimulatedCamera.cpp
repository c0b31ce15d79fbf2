#include "tests/support/SimulatedCamera.h"

#include "platform/core/DiskSync.h"
#include "platform/core/RemovableDrives.h"
#include "tests/support/SimulatedHidDevice.h"

#include <algorithm>
#include <cstdio>

namespace
{
constexpr BYTE CARD_PRESENT = 32;
constexpr BYTE CARD_RELEASE = 33;
constexpr BYTE CARD_STATE = 34;
constexpr BYTE STATUS_REFUSED = 2;
} // namespace

SimulatedCamera::SimulatedCamera(SimulatedHidDevice& device, const char* versionFile, const char* finalName,
                                 const std::string& version)
    : m_versionFile(versionFile), m_finalName(finalName), m_installVersion(version)
{
    SetVersionText(version);
    UpdateDriveList();
    m_syncObserver = [this](const CString& path) { OnSync(path); };
    SetDiskSyncObserverForTesting(&m_syncObserver);
    device.OnCommand(CARD_PRESENT,
                     [this](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                     {
                         if (Refused(CARD_PRESENT))
                             return STATUS_REFUSED;
                         SetPresented(true);
                         return BYTE{0};
                     });
    device.OnCommand(CARD_RELEASE,
                     [this](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>&)
                     {
                         if (Refused(CARD_RELEASE))
                             return STATUS_REFUSED;
                         GiveBack();
                         return BYTE{0};
                     });
    device.OnCommand(CARD_STATE,
                     [this](SimulatedHidDevice&, const std::vector<BYTE>&, std::vector<BYTE>& answer)
                     {
                         if (Refused(CARD_STATE))
                             return STATUS_REFUSED;
                         answer[3] = m_presented ? 1 : 0;
                         return BYTE{0};
                     });
}

SimulatedCamera::~SimulatedCamera()
{
    SetDiskSyncObserverForTesting(nullptr);
    SetRemovableDriveRootsForTesting(nullptr);
}

void SimulatedCamera::SetPresented(bool presented)
{
    m_presented = presented;
    UpdateDriveList();
}

void SimulatedCamera::AddOtherDrive(const CString& root)
{
    m_otherDrives.push_back(root);
    UpdateDriveList();
}

void SimulatedCamera::SetVersionText(const std::string& text)
{
    m_card.WriteFile(m_versionFile.c_str(), text);
}

void SimulatedCamera::RefuseFrom(unsigned char command, int nthCall)
{
    m_refuseFrom[command] = nthCall;
}

int SimulatedCamera::Calls(unsigned char command) const
{
    auto found = m_calls.find(command);
    return found == m_calls.end() ? 0 : found->second;
}

bool SimulatedCamera::Refused(unsigned char command)
{
    int call = ++m_calls[command];
    auto found = m_refuseFrom.find(command);
    return found != m_refuseFrom.end() && call >= found->second;
}

// A file's bytes reach the card when the file is synced; the names in the
// card's folder (with the bytes that had reached it) when the folder is.
void SimulatedCamera::OnSync(const CString& path)
{
    const std::string prefix = m_card.Path().str() + "/";
    if (path == m_card.Path())
    {
        m_onTheCard.clear();
        for (const std::string& name : m_card.FileNames())
            if (m_syncedBytes.count(m_card.ReadFile(name.c_str())))
                m_onTheCard[name] = m_card.ReadFile(name.c_str());
    }
    else if (path.str().compare(0, prefix.size(), prefix) == 0)
        m_syncedBytes.insert(m_card.ReadFile(path.Mid(static_cast<int>(prefix.size()))));
}

void SimulatedCamera::GiveBack()
{
    auto image = m_onTheCard.find(m_finalName);
    if (m_presented && m_card.Exists(m_finalName.c_str()) && image != m_onTheCard.end() &&
        image->second == m_card.ReadFile(m_finalName.c_str()))
    {
        m_onTheCard.erase(image);
        m_installed.push_back(m_card.ReadFile(m_finalName.c_str()));
        std::remove(m_card.File(m_finalName.c_str()));
        SetVersionText(m_installVersion);
    }
    SetPresented(false);
}

// Installed for the camera's life; rebuilt in path order at every change.
void SimulatedCamera::UpdateDriveList()
{
    m_drives = m_otherDrives;
    if (m_presented)
        m_drives.push_back(m_card.Path());
    std::sort(m_drives.begin(), m_drives.end());
    SetRemovableDriveRootsForTesting(&m_drives);
}
