// The DFU library's list of names. A position converts to a pointer to the
// name it stands on, null past the end; GetNext returns that name and moves on.
#pragma once

#include "platform/dfu/CStringX.h"

#include <cstddef>
#include <vector>

class CStringListX
{
public:
    class Position
    {
    public:
        Position() = default;
        operator CStringX*() const;

    private:
        friend class CStringListX;
        Position(CStringListX* list, size_t index) : m_list(list), m_index(index) {}

        CStringListX* m_list = nullptr;
        size_t m_index = 0;
    };

    Position GetHeadPosition() { return Position(this, 0); }
    // The name at position; the position moves to the next one. Past the end
    // gives an empty name and leaves the position where it is.
    CStringX& GetNext(Position& position);

    void AddTail(const CStringX& name) { m_items.push_back(name); }
    int GetCount() const { return static_cast<int>(m_items.size()); }
    bool IsEmpty() const { return m_items.empty(); }
    void RemoveAll() { m_items.clear(); }

private:
    std::vector<CStringX> m_items;
    CStringX m_pastTheEnd;
};
