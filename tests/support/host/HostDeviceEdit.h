// A test's change to the device a main window holds, made as the
// recognition makes it: a copy of the held record is changed and handed
// back whole (DeviceRecognized) at the end of the full expression, e.g.
//   DeviceEdit(main)->m_productId = 0x4D10;
#pragma once

#include "appservices/MainWindowHost.h"

class DeviceEdit
{
public:
    explicit DeviceEdit(MainWindowHost& host) : m_host(host), m_device(host.Device()) {}
    ~DeviceEdit() { m_host.DeviceRecognized(m_device); }
    DeviceEdit(const DeviceEdit&) = delete;
    DeviceEdit& operator=(const DeviceEdit&) = delete;

    ConnectedDevice* operator->() { return &m_device; }
    ConnectedDevice& operator*() { return m_device; }

private:
    MainWindowHost& m_host;
    ConnectedDevice m_device;
};
