#include "RsaBlockCipher.h"

#include "GcryptSetup.h"

#include <gcrypt.h>

#include <cstring>

namespace {

gcry_mpi_t NumberFromBytes(const char* bytes, qsizetype size)
{
    gcry_mpi_t number = nullptr;
    if (gcry_mpi_scan(&number, GCRYMPI_FMT_USG, bytes, static_cast<size_t>(size), nullptr) != 0)
        return gcry_mpi_new(0);
    return number;
}

} // namespace

RsaBlockCipher::RsaBlockCipher(const RsaKey& key)
{
    EnsureGcryptReady();
    m_modulus = NumberFromBytes(key.modulus.constData(), key.modulus.size());
    m_exponent = NumberFromBytes(key.exponent.constData(), key.exponent.size());
    m_input = gcry_mpi_new(kBlockSize * 8);
    m_output = gcry_mpi_new(kBlockSize * 8);
    m_usable = gcry_mpi_cmp_ui(m_modulus, 1) > 0 && gcry_mpi_get_nbits(m_modulus) <= kBlockSize * 8;
}

RsaBlockCipher::~RsaBlockCipher()
{
    gcry_mpi_release(m_modulus);
    gcry_mpi_release(m_exponent);
    gcry_mpi_release(m_input);
    gcry_mpi_release(m_output);
}

void RsaBlockCipher::loadBlock(const char* block)
{
    gcry_mpi_release(m_input);
    m_input = NumberFromBytes(block, kBlockSize);
}

bool RsaBlockCipher::accepts(const char* block)
{
    if (!m_usable)
        return false;
    loadBlock(block);
    return gcry_mpi_cmp(m_input, m_modulus) < 0;
}

bool RsaBlockCipher::transform(const char* block, char* out)
{
    if (!accepts(block))
        return false;
    gcry_mpi_powm(m_output, m_input, m_exponent, m_modulus);
    // The result is below the modulus, so it fits a block; it is written
    // right-aligned and the bytes before it are zero.
    unsigned char number[kBlockSize];
    size_t written = 0;
    if (gcry_mpi_print(GCRYMPI_FMT_USG, number, sizeof number, &written, m_output) != 0)
        return false;
    std::memset(out, 0, kBlockSize - written);
    std::memcpy(out + (kBlockSize - written), number, written);
    return true;
}
