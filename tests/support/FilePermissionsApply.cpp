// SPDX-License-Identifier: GPL-3.0-or-later
#include "FilePermissionsApply.h"

#include <linux/capability.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <array>

namespace {

using CapabilitySets = std::array<__user_cap_data_struct, _LINUX_CAPABILITY_U32S_3>;

__user_cap_header_struct header()
{
    // Version 3 of the interface takes two 32-bit data blocks, the size of CapabilitySets; process
    // id 0 means the calling thread, so other threads keep their sets.
    return {_LINUX_CAPABILITY_VERSION_3, 0};
}

bool readCapabilities(CapabilitySets& sets)
{
    auto h = header();
    return syscall(SYS_capget, &h, sets.data()) == 0;
}

bool writeCapabilities(CapabilitySets& sets)
{
    auto h = header();
    return syscall(SYS_capset, &h, sets.data()) == 0;
}

// Both capabilities lie in the first 32 bits.
constexpr __u32 FileOverrides = (1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH);

}  // namespace

FilePermissionsApply::FilePermissionsApply()
{
    CapabilitySets sets{};
    // Without either override in the effective set there is nothing to lower, and lowered_ stays
    // false so that the destructor raises nothing.
    if (!readCapabilities(sets) || !(sets[0].effective & FileOverrides))
        return;
    sets[0].effective &= ~FileOverrides;
    lowered_ = writeCapabilities(sets);
}

FilePermissionsApply::~FilePermissionsApply()
{
    CapabilitySets sets{};
    if (!lowered_ || !readCapabilities(sets))
        return;
    // The mask with permitted matters: the kernel refuses an effective capability that is not also
    // permitted.
    sets[0].effective |= sets[0].permitted & FileOverrides;
    writeCapabilities(sets);
}
