#pragma once

#include <QtGlobal>

// The pseudo-random numbers of the input actions and the clickers: one
// generator per thread, a linear congruential generator whose draws are
// 0..32767, so that a given seed yields the same sequence on every system
// (scripts and users rely on "same second, same offsets"). A fresh thread
// starts with seed 1.
class PseudoRandom {
public:
    static constexpr int kMax = 0x7fff;

    static PseudoRandom& forCurrentThread();

    void seed(quint32 seed);
    // The next value in 0..kMax.
    int next();

private:
    quint32 m_state = 1;
};
