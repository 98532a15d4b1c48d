// The received firmware as one block of bytes.
#pragma once

#include "MachineMemory.h"

#include <cstdint>
#include <vector>

namespace mixersim {

// Bytes from the lowest to the highest address received, later records
// winning where they overlap, gaps filled with 0xFF (erased flash). Empty
// when nothing was received or when the addresses span more than `maxSpan`.
std::vector<uint8_t> flattenImage(const FirmwareMemory& firmware, uint32_t* baseAddress,
                                  std::size_t maxSpan = 64u << 20);

}  // namespace mixersim
