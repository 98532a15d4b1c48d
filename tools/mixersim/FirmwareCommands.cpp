// Firmware download: "Wi" puts the machine into download mode, then each "WI"
// carries an Intel HEX record (or a piece of one: a long line may come in
// several frames, and line ends are ignored). Records are checked one by one;
// a bad one ends the download with a result code. The end-of-file record
// completes the image.
#include "HexRecord.h"
#include "MachineCommands.h"
#include "ResultCodes.h"

#include <algorithm>

namespace mixersim {

namespace {

// An image beyond this is not a firmware of this machine; refusing it keeps a
// runaway sender from eating the host's memory.
constexpr std::size_t kMaxImageBytes = 16u << 20;

int codeFor(HexError error)
{
    switch (error) {
    case HexError::BadChecksum: return result::kChecksum;
    case HexError::BadLength: return result::kLength;
    default: return result::kFormat;
    }
}

std::size_t imageBytes(const FirmwareMemory& firmware)
{
    std::size_t total = 0;
    for (const FirmwareChunk& chunk : firmware.chunks)
        total += chunk.bytes.size();
    return total;
}

Reply endDownload(FirmwareMemory& firmware, int code)
{
    firmware.downloadMode = false;
    firmware.pendingRecord.clear();
    firmware.lastError = static_cast<uint8_t>(code);
    return refuse(code);
}

void storeData(FirmwareMemory& firmware, uint32_t address, const std::vector<uint8_t>& bytes)
{
    if (!firmware.chunks.empty()) {
        FirmwareChunk& last = firmware.chunks.back();
        if (last.address + last.bytes.size() == address) {
            last.bytes.insert(last.bytes.end(), bytes.begin(), bytes.end());
            return;
        }
    }
    firmware.chunks.push_back(FirmwareChunk{address, bytes});
}

uint32_t bigEndian(const std::vector<uint8_t>& bytes)
{
    uint32_t value = 0;
    for (uint8_t b : bytes)
        value = value << 8 | b;
    return value;
}

Reply startDownload(MachineContext& context, std::string_view data)
{
    if (!data.empty())
        return refuse(result::kLength);
    MachineMemory& m = context.memory;
    if (!m.firmware.downloadEnabled || m.cycle.running)
        return refuse(result::kNoBoot);
    FirmwareMemory& firmware = m.firmware;
    firmware.downloadMode = true;
    firmware.receivedRecords = 0;
    firmware.lastError = 0;
    firmware.pendingRecord.clear();
    firmware.segmentBase = 0;
    firmware.chunks.clear();
    firmware.startAddress = 0;
    firmware.hasStartAddress = false;
    return answer({});
}

Reply downloadRecord(MachineContext& context, std::string_view data)
{
    FirmwareMemory& firmware = context.memory.firmware;
    if (!firmware.downloadMode)
        return refuse(result::kNoBoot);

    for (char c : data) {
        if (c != '\r' && c != '\n')
            firmware.pendingRecord += c;
    }
    const std::string& text = firmware.pendingRecord;
    if (text.empty())
        return answer({});
    if (text[0] != ':')
        return endDownload(firmware, result::kFormat);
    const std::size_t expected = expectedRecordLength(text);
    if (expected == 0 && text.size() >= 3)
        return endDownload(firmware, result::kFormat);
    if (expected == 0 || text.size() < expected)
        return answer({});  // the rest of the record comes in the next frame

    HexRecord record;
    const HexError error = parseHexRecord(text, record);
    if (error != HexError::None)
        return endDownload(firmware, codeFor(error));
    firmware.pendingRecord.clear();
    ++firmware.receivedRecords;

    switch (record.type) {
    case 0:
        if (imageBytes(firmware) + record.bytes.size() > kMaxImageBytes)
            return endDownload(firmware, result::kValue);
        storeData(firmware, firmware.segmentBase + record.offset, record.bytes);
        break;
    case 1:
        firmware.downloadMode = false;
        ++firmware.completedDownloads;
        if (context.firmwareComplete)
            context.firmwareComplete();
        break;
    case 2:
        firmware.segmentBase = bigEndian(record.bytes) << 4;
        break;
    case 4:
        firmware.segmentBase = bigEndian(record.bytes) << 16;
        break;
    default:    // 3 and 5: where the new firmware starts
        firmware.startAddress = bigEndian(record.bytes);
        firmware.hasStartAddress = true;
        break;
    }
    return answer({});
}

}  // namespace

void addFirmwareCommands(HandlerMap& handlers)
{
    handlers["Wi"] = startDownload;
    handlers["WI"] = downloadRecord;
}

}  // namespace mixersim
