/*
 * Flattens the received chunks into one block: one pass finds the lowest start and highest end of
 * the non-empty chunks, a second copies each chunk at its offset from the lowest, in chunk order.
 */
#include "FirmwareImage.h"

#include <algorithm>
#include <limits>

namespace mixersim {

std::vector<uint8_t> flattenImage(const FirmwareMemory& firmware, uint32_t* baseAddress, std::size_t maxSpan)
{
    uint64_t low = std::numeric_limits<uint64_t>::max();
    uint64_t high = 0;
    for (const FirmwareChunk& chunk : firmware.chunks) {
        if (chunk.bytes.empty())
            continue;
        low = std::min<uint64_t>(low, chunk.address);
        high = std::max<uint64_t>(high, uint64_t{chunk.address} + chunk.bytes.size());
    }
    if (baseAddress != nullptr)
        *baseAddress = low == std::numeric_limits<uint64_t>::max() ? 0 : static_cast<uint32_t>(low);
    // No chunks leave low at its maximum, so the image is empty; e.g. 16 bytes at 0x1000 and 8 at
    // 0x2000 give 0x1008 bytes.
    if (high <= low || high - low > maxSpan)
        return {};

    std::vector<uint8_t> image(static_cast<std::size_t>(high - low), 0xFF);
    for (const FirmwareChunk& chunk : firmware.chunks)
        std::copy(chunk.bytes.begin(), chunk.bytes.end(), image.begin() + static_cast<std::ptrdiff_t>(chunk.address - low));
    return image;
}

}  // namespace mixersim
