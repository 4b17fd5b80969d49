// SPDX-License-Identifier: GPL-3.0-or-later
#include "GcryptSetup.h"

#include <gcrypt.h>

void EnsureGcryptReady()
{
    // A function-local static is initialised once even when several threads
    // arrive together.
    static const bool ready = [] {
        // A program that set libgcrypt up itself keeps its own settings.
        if (!gcry_control(GCRYCTL_INITIALIZATION_FINISHED_P)) {
            gcry_check_version(nullptr);
            gcry_control(GCRYCTL_DISABLE_SECMEM, 0);
            gcry_control(GCRYCTL_INITIALIZATION_FINISHED, 0);
        }
        return true;
    }();
    (void)ready;
}
