// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once
// libgcrypt must be initialised once before its first use.

// Initialises libgcrypt on the first call (from any thread; later calls
// return at once). Secure memory stays off: the codec holds no secrets,
// every key it has is public.
void EnsureGcryptReady();
