// A write-back host that records what the frame asks of the main window and
// the page, in order, with the texts it was given.
#pragma once

#include "settings/SettingsWriteBack.h"

#include <string>
#include <vector>

// Each override only appends a fixed label to m_calls, so a test can check the order of requests
// with one vector compare. Any texts passed in are copied into fields.
class RecordingHost : public SettingsWriteHost
{
public:
    void BeginWrite() override { m_calls.push_back("begin"); }
    void EndBusy() override { m_calls.push_back("end busy"); }
    void KeepDeviceRecord(const DeviceSettings&) override { m_calls.push_back("keep record"); }
    void RecognizeAgain(int returnPage) override
    {
        // The label carries the page, as in "recognise 3".
        m_calls.push_back("recognise " + std::to_string(returnPage));
    }
    void PressPageCancel() override { m_calls.push_back("cancel"); }
    void ShowFailureStatus(const CString (&texts)[UI_LANG_COUNT]) override
    {
        m_calls.push_back("failure status");
        // All UI_LANG_COUNT texts are copied, one per language.
        for (int i = 0; i < UI_LANG_COUNT; ++i)
            m_writtenStatusTexts[i] = texts[i];
    }
    void ShowFailureBox(const CString& text, const CString& okCaption) override
    {
        m_calls.push_back("box");
        m_boxText = text;
        m_okCaption = okCaption;
    }
    void ShowWelcomePage() override { m_calls.push_back("welcome"); }
    int UiLanguage() const override { return m_language; }

    std::vector<std::string> m_calls;
    CString m_writtenStatusTexts[UI_LANG_COUNT];
    CString m_boxText;
    CString m_okCaption;
    // What UiLanguage reports; English unless a test sets it.
    int m_language = UI_LANG_ENGLISH;
};
