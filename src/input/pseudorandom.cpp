#include "input/pseudorandom.h"

PseudoRandom& PseudoRandom::forCurrentThread()
{
    thread_local PseudoRandom generator;
    return generator;
}

void PseudoRandom::seed(quint32 seed)
{
    m_state = seed;
}

int PseudoRandom::next()
{
    m_state = m_state * 214013u + 2531011u;
    return int((m_state >> 16) & kMax);
}
