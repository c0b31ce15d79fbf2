/*
 * A wrapper owns at most one GDI handle and deletes it on destruction. Attach refuses while a
 * handle is held, and Detach gives up ownership without deleting.
 */
#include "platform/ui/CGdiObject.h"

#include "platform/ui/GdiHandles.h"

CGdiObject::~CGdiObject()
{
    DeleteObject();
}

BOOL CGdiObject::Attach(HGDIOBJ object)
{
    if (m_hObject || !object)
        return FALSE;
    m_hObject = object;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    HGDIOBJ object = m_hObject;
    m_hObject = nullptr;
    return object;
}

BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject)
        return FALSE;
    // Detaching first leaves the wrapper empty even if the deletion fails.
    HGDIOBJ object = Detach();
    return ::DeleteObject(object);
}

BOOL CGdiObject::CreateStockObject(int index)
{
    return Attach(GetStockObject(index));
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ object)
{
    return GdiWrapper(object);
}
