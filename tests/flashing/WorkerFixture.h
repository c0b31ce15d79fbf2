// The stage on which the firmware worker tests run a worker: a fake clock, the
// simulated headset as the HID backend, a program folder with its IMG folder
// (for the settings archive), the run's job and the worker context wired to
// this fixture's stand-ins for the main window and the update page. The test's
// thread is bound to the job and the context as a flashing run binds its own,
// and the run's reports to the page are counted by kind.
#pragma once

#include "flashing/UpdateJob.h"
#include "flashing/WorkerContext.h"
#include "flashing/WorkerJobAccess.h"
#include "model/ConnectedDevice.h"
#include "model/WizardPage.h"
#include "platform/usb/HidHandle.h"
#include "tests/flashing/FirmwarePackageBuilder.h"
#include "tests/support/FakeClock.h"
#include "tests/support/SimulatedHeadset.h"
#include "tests/support/TempFolder.h"
#include "text/StatusTexts.h"
#include "text/UiLanguage.h"

#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>

class WorkerFixture : public ::testing::Test
{
public:
    void SetUp() override
    {
        m_job.m_state = JOB_STARTING;
        m_job.m_failed = 1;
        m_context.page = PAGE_FIRMWARE_UPDATE;
        m_context.device = &m_connected;
        m_context.workerWaitsForOk = &m_workerWaitsForOk;
        m_context.report = [this](FlashingReport report, unsigned runNumber)
        {
            EXPECT_EQ(runNumber, m_job.RunNumber()) << "a report carries its run's number";
            switch (report)
            {
            case FLASHING_REPORT_TRANSFER_STARTING:
                ++m_transferStarts;
                break;
            case FLASHING_REPORT_FAILURE_ENDED:
                ++m_failureEnds;
                break;
            case FLASHING_REPORT_DEVICE_STEPS_DONE:
                ++m_timerArms;
                break;
            default:
                ADD_FAILURE() << "a worker sent report " << report;
                break;
            }
        };
        m_binding = std::make_unique<WorkerRunBinding>(m_job, m_context, m_job.RunNumber());
    }
    void TearDown() override
    {
        m_binding.reset();
        m_connected.CloseHidHandles();
    }

    // Public so that the rows of a fault table may call them.

    void SetProduct(int productId)
    {
        m_connected.m_productId = productId;
        m_connected.m_deviceSettings.m_productId = productId;
    }
    // Writes the package and makes it the job's file.
    void WritePackage(const std::string& bytes)
    {
        m_folder.WriteFile("firmware.img", bytes);
        m_job.m_packagePath = m_folder.File("firmware.img");
    }
    void WritePackage(int modelCode, const std::vector<PackageImageSpec>& images)
    {
        WritePackage(BuildPackage(modelCode, images));
    }
    SimulatedHidDevice& AddDevice(WORD productId)
    {
        SimulatedDeviceSetup setup;
        setup.productId = productId;
        return m_headset.AddDevice(setup);
    }

    // The failure texts in every language: headline and detail as two
    // sentences, then the tag.
    void ExpectFailureTexts(const std::function<CString(int)>& detail, const CString& tag)
    {
        for (int language = 0; language < UI_LANG_COUNT; ++language)
        {
            SCOPED_TRACE(language);
            CString headline = GetTextPageFailed(m_context.page, 0, language);
            EXPECT_EQ(m_job.m_messages.Get(language),
                      JoinFailureAndReason(headline, detail(language), language) + tag);
        }
    }
    // A failure end: texts, done, failed flag as given, auto-start cleared, no device-back timer.
    void ExpectFailure(const std::function<CString(int)>& detail, const CString& tag, int failed)
    {
        ExpectFailureTexts(detail, tag);
        EXPECT_TRUE(m_job.m_done);
        EXPECT_EQ(m_job.m_failed, failed);
        EXPECT_EQ(m_failureEnds, 1);
        EXPECT_EQ(m_timerArms, 0);
    }
    // A successful end: waiting for the device, not done, the device-back timer armed once.
    void ExpectSuccess()
    {
        EXPECT_EQ(m_job.m_state, JOB_WAITING_FOR_DEVICE);
        EXPECT_FALSE(m_job.m_done);
        EXPECT_EQ(m_job.m_failed, 0);
        EXPECT_EQ(m_failureEnds, 0);
        EXPECT_EQ(m_timerArms, 1);
        EXPECT_EQ(m_transferStarts, 1);
        for (int language = 0; language < UI_LANG_COUNT; ++language)
            EXPECT_EQ(m_job.m_messages.Get(language), GetTextPageInProgress(m_context.page, 0, language));
    }

    FakeClock m_clock;
    SimulatedHeadset m_headset;
    TempProgramFolder m_programFolder;
    TempFolder m_folder;
    UpdateJob m_job;
    WorkerContext m_context;
    ConnectedDevice m_connected;
    std::atomic<BOOL> m_workerWaitsForOk{FALSE};
    int m_transferStarts = 0;
    int m_failureEnds = 0;
    int m_timerArms = 0;
    std::unique_ptr<WorkerRunBinding> m_binding;
};
