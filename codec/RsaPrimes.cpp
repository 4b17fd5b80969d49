// SPDX-License-Identifier: GPL-3.0-or-later
#include "RsaPrimes.h"

#include <mutex>

namespace {

// How many bases are tried; each finds the primes with a chance of at least
// one half, so failing all of them means the key is not what it claims.
constexpr unsigned long kBases[] = {2,  3,  5,  7,  11, 13, 17, 19, 23, 29,  31,  37,  41,  43,  47,  53,
                                    59, 61, 67, 71, 73, 79, 83, 89, 97, 101, 103, 107, 109, 113, 127, 131};

bool IsOne(const Mpi& number)
{
    return gcry_mpi_cmp_ui(number.get(), 1) == 0;
}

std::optional<RsaPrimes> FromFactor(const Mpi& modulus, const Mpi& privateExponent, Mpi p)
{
    RsaPrimes primes;
    Mpi remainder;
    gcry_mpi_div(primes.q.get(), remainder.get(), modulus.get(), p.get(), 0);
    if (gcry_mpi_cmp_ui(remainder.get(), 0) != 0)
        return std::nullopt;
    primes.p = std::move(p);
    Mpi pLess, qLess;
    gcry_mpi_sub_ui(pLess.get(), primes.p.get(), 1);
    gcry_mpi_sub_ui(qLess.get(), primes.q.get(), 1);
    gcry_mpi_mod(primes.dp.get(), privateExponent.get(), pLess.get());
    gcry_mpi_mod(primes.dq.get(), privateExponent.get(), qLess.get());
    if (!gcry_mpi_invm(primes.qInverse.get(), primes.q.get(), primes.p.get()))
        return std::nullopt;
    return primes;
}

}  // namespace

std::optional<RsaPrimes> SplitModulus(const Mpi& modulus, const Mpi& publicExponent, const Mpi& privateExponent)
{
    if (gcry_mpi_cmp_ui(modulus.get(), 3) <= 0 || !gcry_mpi_test_bit(modulus.get(), 0))
        return std::nullopt;
    // e * d - 1 = 2^t * r with r odd is a multiple of the group's order.
    Mpi k;
    gcry_mpi_mul(k.get(), publicExponent.get(), privateExponent.get());
    gcry_mpi_sub_ui(k.get(), k.get(), 1);
    if (gcry_mpi_cmp_ui(k.get(), 0) <= 0 || gcry_mpi_test_bit(k.get(), 0))
        return std::nullopt;
    unsigned int t = 0;
    while (!gcry_mpi_test_bit(k.get(), t))
        ++t;
    Mpi r;
    gcry_mpi_rshift(r.get(), k.get(), t);

    Mpi minusOne;
    gcry_mpi_sub_ui(minusOne.get(), modulus.get(), 1);
    // A square root of 1 other than +-1 shares a prime with the modulus.
    for (unsigned long base : kBases) {
        Mpi x;
        gcry_mpi_powm(x.get(), Mpi::FromUnsigned(base).get(), r.get(), modulus.get());
        if (IsOne(x) || gcry_mpi_cmp(x.get(), minusOne.get()) == 0)
            continue;
        for (unsigned int i = 0; i < t; ++i) {
            Mpi square;
            gcry_mpi_mulm(square.get(), x.get(), x.get(), modulus.get());
            if (IsOne(square)) {
                Mpi factor, xLess;
                gcry_mpi_sub_ui(xLess.get(), x.get(), 1);
                gcry_mpi_gcd(factor.get(), xLess.get(), modulus.get());
                return FromFactor(modulus, privateExponent, std::move(factor));
            }
            if (gcry_mpi_cmp(square.get(), minusOne.get()) == 0)
                break;
            x = std::move(square);
        }
    }
    return std::nullopt;
}

std::optional<RsaPrimes> PrimesOfKey(const QByteArray& modulus, const QByteArray& publicExponent,
                                     const QByteArray& privateExponent)
{
    struct Remembered {
        QByteArray modulus, publicExponent, privateExponent;
        std::optional<RsaPrimes> primes;
    };
    static std::mutex mutex;
    static std::optional<Remembered> last;

    const std::lock_guard<std::mutex> lock(mutex);
    if (!last || last->modulus != modulus || last->publicExponent != publicExponent
        || last->privateExponent != privateExponent) {
        last.emplace(Remembered{modulus, publicExponent, privateExponent,
                                SplitModulus(Mpi::FromBytes(modulus.constData(), modulus.size()),
                                             Mpi::FromBytes(publicExponent.constData(), publicExponent.size()),
                                             Mpi::FromBytes(privateExponent.constData(), privateExponent.size()))});
    }
    if (!last->primes)
        return std::nullopt;
    return last->primes->copy();
}

void PowerByPrimes(const RsaPrimes& primes, const Mpi& base, Mpi& out)
{
    Mpi reduced, byP, byQ;
    gcry_mpi_mod(reduced.get(), base.get(), primes.p.get());
    gcry_mpi_powm(byP.get(), reduced.get(), primes.dp.get(), primes.p.get());
    gcry_mpi_mod(reduced.get(), base.get(), primes.q.get());
    gcry_mpi_powm(byQ.get(), reduced.get(), primes.dq.get(), primes.q.get());
    // out = byQ + q * ((byP - byQ) * qInverse mod p); both terms kept non-negative.
    Mpi h;
    gcry_mpi_mod(h.get(), byQ.get(), primes.p.get());
    gcry_mpi_subm(h.get(), byP.get(), h.get(), primes.p.get());
    gcry_mpi_mulm(h.get(), h.get(), primes.qInverse.get(), primes.p.get());
    gcry_mpi_mul(h.get(), h.get(), primes.q.get());
    gcry_mpi_add(out.get(), byQ.get(), h.get());
}
