// SPDX-License-Identifier: GPL-3.0-or-later
#include "ReadOnlyFile.h"

// Combines the permission bits with isWritable(), so a file that does not exist also counts as
// read-only.
bool IsReadOnly(const QFileInfo& info)
{
    constexpr QFileDevice::Permissions kAnyWriteBit = QFileDevice::WriteOwner | QFileDevice::WriteGroup
                                                      | QFileDevice::WriteOther;
    return !(info.permissions() & kAnyWriteBit) || !info.isWritable();
}
