// Answers the dialogs that go modal while it lives: the handler sees each
// dialog once it is shown and may read it and end it.
#pragma once

#include "platform/ui/CDialog.h"

#include <functional>

class ScopedModalHook
{
public:
    explicit ScopedModalHook(std::function<void(CDialog&)> handler) : m_handler(std::move(handler))
    {
        SetModalHook(
            [this](CDialog& dialog)
            {
                ++m_count;
                m_handler(dialog);
            });
    }
    ~ScopedModalHook() { SetModalHook(nullptr); }
    ScopedModalHook(const ScopedModalHook&) = delete;
    ScopedModalHook& operator=(const ScopedModalHook&) = delete;

    // How many dialogs went modal.
    int Count() const { return m_count; }

private:
    std::function<void(CDialog&)> m_handler;
    int m_count = 0;
};
