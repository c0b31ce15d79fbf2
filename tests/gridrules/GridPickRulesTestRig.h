// A built settings grid with the pick handling installed: picks and closes go
// to the grid as its combo cells' pop-up lists send them.
#pragma once

#include "tests/gridrows/GridBuilderTestRig.h"

class GridPickTest : public GridBuilderTest
{
protected:
    void SetUp() override;

    // Makes the value cell of the row the active cell, as opening its list does.
    void Activate(int row, int column = 2);
    // The list of the row's cell reports a pick of the line, or a close.
    LRESULT Pick(int row, int line);
    LRESULT Close(int row);
    int Word(int index) const { return working.m_settings[index]; }

    int refreshes = 0;
};
