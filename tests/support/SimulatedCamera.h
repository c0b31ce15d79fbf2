// A camera whose memory card is a temporary folder, driven through a simulated
// headset's card commands: 32 presents the card to the computer (it is then
// listed as a removable drive), 33 gives it back to the camera, 34 answers the
// card flag at byte 3 (1 while presented). A card given back with an image of
// the camera's final name on it is installed: the image leaves the card and
// the version file shows the install version. Like a real card, it holds
// only what the computer synced: the camera finds an image under its final
// name only when the file's bytes were synced and then the card's folder
// after the file got that name; otherwise it installs nothing. While it lives
// the camera's card (when presented) and the other drives given to it are the
// removable drive list.
#pragma once

#include "platform/core/CString.h"
#include "tests/support/TempFolder.h"

#include <atomic>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

class SimulatedHidDevice;

class SimulatedCamera
{
public:
    // versionFile and finalName as the product names them on its card; the
    // version file starts with version.
    SimulatedCamera(SimulatedHidDevice& device, const char* versionFile, const char* finalName,
                    const std::string& version);
    ~SimulatedCamera();
    SimulatedCamera(const SimulatedCamera&) = delete;
    SimulatedCamera& operator=(const SimulatedCamera&) = delete;

    const TempFolder& Card() const { return m_card; }
    bool Presented() const { return m_presented; }
    void SetPresented(bool presented);
    // Another removable drive, listed in path order with the card.
    void AddOtherDrive(const CString& root);
    // The version file's content from now on; the version an install leaves.
    void SetVersionText(const std::string& text);
    void SetInstallVersion(const std::string& text) { m_installVersion = text; }
    // The card command is refused from its nth call on (1 = every call).
    void RefuseFrom(unsigned char command, int nthCall);

    // The images the camera installed, in order.
    const std::vector<std::string>& Installed() const { return m_installed; }
    int Calls(unsigned char command) const;

private:
    bool Refused(unsigned char command);
    void GiveBack();
    void OnSync(const CString& path);
    void UpdateDriveList();

    TempFolder m_card;
    std::string m_versionFile;
    std::string m_finalName;
    std::string m_installVersion;
    std::atomic<bool> m_presented{false}; // read by the test while the device works
    std::vector<CString> m_otherDrives;
    std::vector<CString> m_drives;
    std::map<unsigned char, int> m_calls;
    std::map<unsigned char, int> m_refuseFrom;
    std::vector<std::string> m_installed;
    std::function<void(const CString&)> m_syncObserver;
    std::set<std::string> m_syncedBytes;            // file contents the computer synced
    std::map<std::string, std::string> m_onTheCard; // name -> bytes, as of the last folder sync
};
