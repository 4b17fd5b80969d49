// SPDX-License-Identifier: GPL-3.0-or-later
#include "RsaBlockCipher.h"

#include "GcryptSetup.h"
#include "Mpi.h"
#include "RsaPrimes.h"

#include <cstring>
#include <optional>

struct RsaBlockCipher::Numbers {
    Mpi modulus;
    Mpi exponent;
    std::optional<RsaPrimes> primes;
    Mpi publicExponent;  // checks each result of the arithmetic on the primes
    Mpi check;
    Mpi input;  // the block last given to accepts()
    Mpi output;
    bool usable = false;
};

RsaBlockCipher::RsaBlockCipher(const RsaKey& key, const QByteArray& publicExponent)
    : m_numbers(std::make_unique<Numbers>())
{
    EnsureGcryptReady();
    Numbers& n = *m_numbers;
    n.modulus = Mpi::FromBytes(key.modulus.constData(), key.modulus.size());
    n.exponent = Mpi::FromBytes(key.exponent.constData(), key.exponent.size());
    n.usable = gcry_mpi_cmp_ui(n.modulus.get(), 1) > 0 && gcry_mpi_get_nbits(n.modulus.get()) <= kBlockSize * 8;
    if (n.usable && !publicExponent.isEmpty()) {
        n.publicExponent = Mpi::FromBytes(publicExponent.constData(), publicExponent.size());
        n.primes = PrimesOfKey(key.modulus, publicExponent, key.exponent);
    }
}

RsaBlockCipher::~RsaBlockCipher() = default;

bool RsaBlockCipher::isUsable() const
{
    return m_numbers->usable;
}

bool RsaBlockCipher::usesPrimes() const
{
    return m_numbers->primes.has_value();
}

bool RsaBlockCipher::accepts(const char* block)
{
    if (!m_numbers->usable)
        return false;
    m_numbers->input = Mpi::FromBytes(block, kBlockSize);
    return gcry_mpi_cmp(m_numbers->input.get(), m_numbers->modulus.get()) < 0;
}

bool RsaBlockCipher::transform(const char* block, char* out)
{
    if (!accepts(block))
        return false;
    Numbers& n = *m_numbers;
    if (n.primes) {
        PowerByPrimes(*n.primes, n.input, n.output);
        // Raised back with the public exponent, a right result gives the
        // block again; a wrong one means the shortcut does not hold for this
        // key, which then keeps to the plain arithmetic.
        gcry_mpi_powm(n.check.get(), n.output.get(), n.publicExponent.get(), n.modulus.get());
        if (gcry_mpi_cmp(n.check.get(), n.input.get()) != 0)
            n.primes.reset();
    }
    if (!n.primes)
        gcry_mpi_powm(n.output.get(), n.input.get(), n.exponent.get(), n.modulus.get());
    // The result is below the modulus, so it fits a block; it is written
    // right-aligned and the bytes before it are zero.
    unsigned char number[kBlockSize];
    size_t written = 0;
    if (gcry_mpi_print(GCRYMPI_FMT_USG, number, sizeof number, &written, n.output.get()) != 0)
        return false;
    std::memset(out, 0, kBlockSize - written);
    std::memcpy(out + (kBlockSize - written), number, written);
    return true;
}
