/*
 * A Position is a list pointer plus an index. GetNext checks both against this list, and when
 * either is off it gives a blank name that it resets on each such call.
 */
#include "platform/dfu/CStringListX.h"

CStringListX::Position::operator CStringX*() const
{
    if (!m_list || m_index >= m_list->m_items.size())
        return nullptr;
    return &m_list->m_items[m_index];
}

CStringX& CStringListX::GetNext(Position& position)
{
    if (position.m_list != this || position.m_index >= m_items.size())
    {
        m_pastTheEnd = CStringX();
        return m_pastTheEnd;
    }
    return m_items[position.m_index++];
}
