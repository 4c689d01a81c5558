// SPDX-License-Identifier: GPL-3.0-or-later
// Feeds arbitrary bytes to the clip reader. The only failure allowed is "Cannot open AVI"; a clip
// that decodes must be one the player can show as it is.
#include "AviClip.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <stdexcept>

namespace {

bool IsOpaque(quint32 pixel)
{
    return pixel >> 24 == 0xFF;
}

bool IsShowable(const AviClip& clip)
{
    const std::size_t pixels = std::size_t(clip.width) * std::size_t(clip.height);
    return clip.width >= 1 && clip.height >= 1 && !clip.frames.empty() && clip.frameIntervalUs > 0
        && std::all_of(clip.frames.begin(), clip.frames.end(), [&](const std::vector<quint32>& frame) {
               return frame.size() == pixels && std::all_of(frame.begin(), frame.end(), IsOpaque);
           });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        const AviClip clip = ReadAviClip(QByteArrayView(data, qsizetype(size)));
        if (!IsShowable(clip))
            std::abort();
    } catch (const std::runtime_error& error) {
        if (std::strcmp(error.what(), "Cannot open AVI") != 0)
            std::abort();
    }
    return 0;
}
