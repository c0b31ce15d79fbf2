// The worker of the prepared single-image HID family: only the package's
// first image goes into the device, through the restart cycle of
// HidImageCycle.h on the worker's own handle, with target byte 0, a longer
// restart pause and a step tag at every failure. The hold-button models are
// first polled, under the one-button press-and-hold notice, until they are
// ready and then told to prepare; after the image they are polled under the
// two-button notice until they say they have finished.
#pragma once

#include "platform/core/WinTypes.h"

constexpr DWORD PREPARED_FIRST_OPEN_PAUSE_MS = 2000;
constexpr int PREPARED_OPEN_ATTEMPTS = 100;
constexpr DWORD PREPARED_RESTART_WAIT_MS = 20000;
// The hold-button models' polls: one a second while the device answers
// "not yet", at most PREPARED_POLL_LIMIT times (10 minutes); a ready poll that
// gets no answer is repeated a second later, at most
// PREPARED_POLL_FAILURE_LIMIT times in a row.
constexpr DWORD PREPARED_POLL_PAUSE_MS = 1000;
constexpr int PREPARED_POLL_LIMIT = 600;
constexpr int PREPARED_POLL_FAILURE_LIMIT = 30;

// Thread routine; the argument is the run's context, which the
// worker also reaches, with the run's job, through RunContext and WorkerJob.
UINT HidPreparedUpdateThreadProc(LPVOID context);

// TRUE for the models that are polled under the press-and-hold notice.
BOOL IsPreparedHoldButtonProduct(int productId);
