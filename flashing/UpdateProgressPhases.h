// How the update page's progress timer turns a job's state into a percent,
// per product: the lengths of the three timed phases and what each state does.
#pragma once

// JOB_ARCHIVE_FAILED: stop following the job, or show the backup notice.
enum ArchiveFailedRule
{
    ARCHIVE_FAILED_STOP,
    ARCHIVE_FAILED_NOTICE,
};

// JOB_FLASHING.
enum FlashingRule
{
    FLASHING_DEFAULT_90,        // ticks while no notice is shown, 15 to 90
    FLASHING_TICKS_77,          // ticks always, 2 to 77
    FLASHING_TICKS_97,          // ticks always, 2 to 97
    FLASHING_BUTTON,            // ticks unless the device waits for a button (one-button notice)
    FLASHING_BUTTON_ONE_OR_TWO, // as FLASHING_BUTTON, the job says one or two buttons
    FLASHING_STALL,             // one percent per tick; 50 to 55 is a stall
};

// JOB_WAITING_FOR_DEVICE.
enum WaitingRule
{
    WAITING_DEFAULT_98, // 90 to 98, then success after ten more ticks
    WAITING_RISE_98,    // ticks from the transfer's end, up to 98
    WAITING_BUTTON_98,  // as WAITING_RISE_98 unless the device waits for a button
};

struct UpdateProgressPhases
{
    int preparing;       // a: seconds of JOB_DFU_PREPARING
    int transfer;        // b: seconds of JOB_FLASHING
    int restart;         // c: seconds of JOB_WAITING_FOR_DEVICE
    int verifiedPercent; // the percent of JOB_PACKAGE_VERIFIED
    ArchiveFailedRule archiveFailed;
    FlashingRule flashing;
    WaitingRule waiting;
};

// The phases of the product's class; a product no class names gets the first class's.
const UpdateProgressPhases& GetUpdateProgressPhases(int productId);
