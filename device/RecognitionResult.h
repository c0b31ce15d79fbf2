// The result code of a recognition run. 0 and 1 mean recognised; every other
// code is a failure that the recognition page turns into texts.
#pragma once

enum RecognitionResult : int
{
    RECOGNITION_RECOGNIZED = 0,                 // recognised in run mode
    RECOGNITION_RECOGNIZED_MANAGEMENT_MODE = 1, // in firmware-management mode, or a pair that differs
    RECOGNITION_NOTHING_FOUND = 2,              // no device (also: the device stopped answering)
    RECOGNITION_OTHER_DEVICE = 3,               // the firmware reports another model
    RECOGNITION_ACTIVATED = 4,                  // the USB identity was written; connect again
    RECOGNITION_FEWER_OBTAINED = 5,             // the USB scan counts fewer devices than expected
    RECOGNITION_MORE_OBTAINED = 6,              // the USB scan counts more devices than expected
    RECOGNITION_FEWER_FOUND = 7,                // the library accepted fewer devices than the scan counts
    RECOGNITION_MORE_FOUND = 8,       // the library accepted more than allowed or than the scan counts
    RECOGNITION_ODD_INTERFACES = 9,   // run and management counts disagree with the connections
    RECOGNITION_NO_CAMERA_DRIVE = 10, // the camera's drive with its marker file was not found
};
