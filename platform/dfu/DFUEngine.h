// A DFU engine of the chip vendor's library: bound to one USB device with
// CreateUSB, it runs the three steps of a firmware update (reconfigure the
// device into DFU mode, download the DFU file, manifest it) one at a time and
// reports on a thread of its own through a Callback.
//
// Each step started with a true Result ends with exactly one report in the
// result slot; before it the engine sends notices (the user must act) and
// status reports (progress). The first argument of every report is the step's
// progress in percent. Step codes, activity codes and result codes:
//
//   step     2  reconfigure found the device already in DFU mode
//            3  reconfigure switched the device into DFU mode (also a failed reconfigure)
//            4  download
//            5  manifest
//   activity 16 notice: waiting for the device to enter DFU mode
//            17 status: the device is in DFU mode
//            18 notice: the firmware is manifested, the device must restart
//            19 status: the device has left the bus to restart
//            20 status: transferring (download progress)
//   result   0 success; the failures are listed in Result.
//
// The device leaves the bus and comes back during reconfigure (in DFU mode)
// and during manifest (in run mode); both have happened before the step's
// result is reported.
#pragma once

#include "platform/core/WinTypes.h"
#include "platform/dfu/CStringListX.h"
#include "platform/dfu/CStringX.h"

#include <memory>

class DfuEngineSession;
class Runs;

// While bound, the engine's work runs on a session of its own (a WorkerRun,
// DfuEngineSession.h), listed with the program's device runs from its start
// until its thread has returned: the program's end stops it as Stop does.
class DFUEngine
{
public:
    class Result
    {
    public:
        enum Code
        {
            OK = 0,
            NOT_BOUND = 1,          // the engine has no device
            NO_DEVICE = 2,          // the device is not on the bus
            BUSY = 3,               // another step is running
            BAD_FILE = 4,           // not a DFU file this library can download
            NOT_IN_DFU_MODE = 5,    // download or manifest on a device in run mode
            NOTHING_DOWNLOADED = 6, // manifest before a complete download
            NO_ANSWER = 7,          // the device stopped answering during the step
            REFUSED = 8,            // the device refused the request
            TRANSPORT_CLOSED = 9,   // DFUTransportUSB::init was not called
            NOT_CONNECTED = 10,     // the transport reaches no device
            KEY_UNREADABLE = 11,    // the persistent-store key cannot be read
            BAD_ARGUMENT = 12,      // no buffer or a length the device does not take
            NO_ACCESS = 13,         // the device is there, the user may not open it (udev rules missing)
            DEVICE_ERROR = 14,      // the device failed the request as a whole (not one key)
            DFU_MODE_TIMEOUT = 28,  // the device did not enter DFU mode in time
        };

        Result(int code = OK, const CStringX& text = CStringX()) : m_code(code), m_text(text) {}

        explicit operator bool() const { return m_code == OK; }
        int GetCode() const { return m_code; }
        const CStringX& GetText() const { return m_text; }

    private:
        int m_code;
        CStringX m_text;
    };

    enum StepCode
    {
        STEP_ALREADY_IN_DFU_MODE = 2,
        STEP_RECONFIGURE = 3,
        STEP_DOWNLOAD = 4,
        STEP_MANIFEST = 5,
    };

    // The longest a manifest step lasts, from its first report to its result:
    // 120 s of manifestation, 30 s for the device to come back in run mode
    // and the time of the requests themselves.
    static constexpr DWORD LONGEST_MANIFEST_STEP_MS = 180000;

    enum ActivityCode
    {
        ACTIVITY_WAITING_FOR_DFU_MODE = 16,
        ACTIVITY_IN_DFU_MODE = 17,
        ACTIVITY_WAITING_FOR_RESTART = 18,
        ACTIVITY_RESTARTING = 19,
        ACTIVITY_TRANSFERRING = 20,
    };

    class Status
    {
    public:
        Status() = default;
        Status(int step, const Result& result, int activity)
            : m_step(step), m_result(result), m_activity(activity)
        {
        }

        int m_step = 0;
        Result m_result;
        int m_activity = 0;
    };

    // Reports arrive on the engine's own thread, never on the caller's.
    class Callback
    {
    public:
        virtual ~Callback() = default;
        virtual void OnEngineNotice(int /*progress*/, const Status& /*status*/) {}
        virtual void OnEngineStatus(int /*progress*/, const Status& /*status*/) {}
        virtual void OnEngineResult(int /*progress*/, const Status& /*status*/) {}
    };

    DFUEngine();
    ~DFUEngine();
    DFUEngine(const DFUEngine&) = delete;
    DFUEngine& operator=(const DFUEngine&) = delete;

    // Fills names with the DFU-capable USB devices present, in bus order;
    // returns 1 when there is at least one, else 0.
    static int GetUSBDeviceNames(CStringListX& names);
    // True for a readable file in the DFU file layout of DfuFile.h.
    static bool IsDFUFileValid(const CStringX& path);
    // Sends the named device, when it waits in DFU mode with no engine's step
    // running on it, back to its run mode with the image it has: DFU_ABORT,
    // then a USB reset, on which a DFU 1.1 device in dfuIDLE runs its
    // firmware again. Returns once the device is asked (it then leaves the
    // bus and comes back in run mode); NOT_IN_DFU_MODE for a device in run
    // mode, which is left alone.
    static Result LeaveDfuMode(const CStringX& name);

    // The owner of the engine's sessions (the window's runs): a session bound
    // from now on is one of its runs (it claims nothing and holds nothing),
    // and Destroy hands it back to the owner, which lets it go once its thread
    // has returned; a session still working on the device is handed back by
    // IsFinishing once it is done. Without an owner the engine keeps its session itself and
    // Destroy waits for its end. Set before CreateUSB; the owner outlives the
    // engine.
    void SetRunOwner(Runs* owner) { m_owner = owner; }

    // Binds the engine to the named device, releasing any earlier binding.
    // NOT_BOUND when the session's work cannot start (its owner is ending, or
    // no thread could be started).
    Result CreateUSB(const CStringX& name);
    // The object that receives the reports; may be set before or after CreateUSB.
    void SetCallback(Callback* callback);
    // force: reset the device even when it is already in DFU mode; wait:
    // report the end only once the device is back on the bus (the simulated
    // chip always waits). The program passes false and true.
    Result StartReconfigure(bool force, bool wait, const CStringX& file);
    Result StartDownload(const CStringX& file);
    Result StartManifest();
    // Asks the engine to end where the device runs firmware, and returns at
    // once: before the first block of the new image, a device the engine
    // detached is reset back to run mode with the image it has; once the
    // first block is sent, the rest of the image is sent, manifested and the
    // device reset (also when StartManifest is never called). No report is
    // made from then on.
    void Stop();
    // True when nothing of the engine works on a device: not bound, or
    // stopped and its step ended.
    bool IsStopped() const;
    // Releases the binding, stopping as Stop does: when Destroy returns, no
    // report is being made or will be made. The session goes on to its safe
    // point (a download under way is completed, manifested and the device
    // reset, each within its bound). With a run owner Destroy returns at once
    // and the owner waits for that (the window's thread never waits); without
    // one it returns once the device runs firmware, which may take as long as
    // the rest of the download and the manifestation. Not to be called from
    // a report.
    //
    // The process's end waits the same way: an exit (the display lost, a
    // call to exit) stops every session and waits for its step to end before
    // static objects the step uses are destroyed.
    void Destroy();
    // True while a session that Destroy let go with work left on the device
    // (the rest of a download, the manifestation, the way back to run mode)
    // still works; once it has returned it is handed back to the owner here.
    // The device is not to be used by anything else until then. Always false
    // without an owner, whose Destroy waits instead.
    bool IsFinishing();

private:
    // Hands a session let go with work left back to the owner.
    void HandBackFinishing();

    Callback* m_callback = nullptr;
    Runs* m_owner = nullptr;
    // The bound session: kept by the owner, or by m_ownSession without one.
    DfuEngineSession* m_session = nullptr;
    // Let go by Destroy with work left on the device; the owner keeps it.
    DfuEngineSession* m_finishing = nullptr;
    std::unique_ptr<DfuEngineSession> m_ownSession;
};
