// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// One libgcrypt number, released with its owner. Used inside codec/ only, so
// no public header needs gcrypt.h.

#include <QtGlobal>

#include <gcrypt.h>

#include <utility>

class Mpi {
public:
    Mpi()
        : m_value(gcry_mpi_new(0))
    {
    }
    ~Mpi() { gcry_mpi_release(m_value); }
    Mpi(Mpi&& other) noexcept
        : m_value(std::exchange(other.m_value, nullptr))
    {
    }
    Mpi& operator=(Mpi&& other) noexcept
    {
        std::swap(m_value, other.m_value);
        return *this;
    }
    Mpi(const Mpi&) = delete;
    Mpi& operator=(const Mpi&) = delete;

    // A big-endian unsigned number (0 for no bytes).
    static Mpi FromBytes(const char* bytes, qsizetype size)
    {
        Mpi number;
        gcry_mpi_t scanned = nullptr;
        if (size > 0 && gcry_mpi_scan(&scanned, GCRYMPI_FMT_USG, bytes, static_cast<size_t>(size), nullptr) == 0)
            std::swap(number.m_value, scanned);
        gcry_mpi_release(scanned);
        return number;
    }
    static Mpi FromUnsigned(unsigned long value)
    {
        Mpi number;
        gcry_mpi_set_ui(number.m_value, value);
        return number;
    }

    Mpi copy() const { return Mpi(gcry_mpi_copy(m_value)); }

    gcry_mpi_t get() const { return m_value; }

private:
    explicit Mpi(gcry_mpi_t adopted)
        : m_value(adopted)
    {
    }

    gcry_mpi_t m_value;
};
