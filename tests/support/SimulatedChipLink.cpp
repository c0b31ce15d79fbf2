/*
 * Forwards key reads and writes to the chip, together with the generation the chip gave at
 * Connect, so the chip decides whether this link still reaches it.
 */
#include "tests/support/SimulatedChipLink.h"

#include <utility>

SimulatedChipLink::SimulatedChipLink(std::shared_ptr<SimulatedChip> chip, int generation)
    : m_chip(std::move(chip)), m_generation(generation)
{
}

DFUEngine::Result SimulatedChipLink::ReadKey(WORD key, BYTE* buffer, UINT length, WORD& words)
{
    return m_chip->ReadKey(m_generation, key, buffer, length, words);
}

DFUEngine::Result SimulatedChipLink::WriteKey(WORD key, const BYTE* buffer, UINT length)
{
    return m_chip->WriteKey(m_generation, key, buffer, length);
}
