// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// A key whose two exponents are both known (the codec tool's pair) gives
// away its modulus's two primes; the private arithmetic then runs on each
// prime apart and is joined by the Chinese remainder theorem, with the same
// result about three times faster.

#include "Mpi.h"

#include <QByteArray>

#include <optional>

struct RsaPrimes {
    Mpi p, q;
    Mpi dp, dq;    // the private exponent modulo p - 1 and q - 1
    Mpi qInverse;  // q^-1 mod p

    RsaPrimes copy() const { return {p.copy(), q.copy(), dp.copy(), dq.copy(), qInverse.copy()}; }
};

// The two factors of modulus from e * d = 1 (mod the group's order); nothing
// when the exponents do not belong together. The search is deterministic
// (fixed bases), so every call gives the same answer. A modulus of more than
// two primes would split into a composite factor, for which the shortcut is
// wrong: a caller checks each result with the public exponent (cheap, as
// that exponent is small) instead of proving the factors prime (slower than
// the whole encode).
std::optional<RsaPrimes> SplitModulus(const Mpi& modulus, const Mpi& publicExponent, const Mpi& privateExponent);

// SplitModulus for a key given as big-endian bytes, remembered for the
// process: every save splits the same key, which costs several times the
// arithmetic of a whole settings file. Safe from any thread; each caller
// gets numbers of its own.
std::optional<RsaPrimes> PrimesOfKey(const QByteArray& modulus, const QByteArray& publicExponent,
                                     const QByteArray& privateExponent);

// out = base ^ d mod p * q, for a base below the modulus.
void PowerByPrimes(const RsaPrimes& primes, const Mpi& base, Mpi& out);
