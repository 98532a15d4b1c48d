// Firmware download: download mode, then the Intel HEX file line by line.

#include "CMixerCommand.h"

#include "CommandHelpers.h"
#include "IntelHex.h"

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

using kovrin::AnswerFields;

namespace {

using std::chrono::milliseconds;

// The boot loader needs time to start between "Wi" runs.
constexpr int kStartRuns = 15;
constexpr milliseconds kPauseAfterStart{500};
// Longest piece of a line per "WI" frame, line end included.
constexpr size_t kLinePiece = 63;
// Firmware images of these machines are far smaller; anything bigger is not
// one of their files (and /dev/zero must not fill the memory).
constexpr off_t kLargestFirmwareFile = 16 * 1024 * 1024;

// Reads the whole file: 200 when it cannot be opened or is no firmware file
// (not a regular file, or too big), 201 when reading fails.
int ReadFirmwareFile(const char* path, std::string* content)
{
    // O_NONBLOCK: opening a FIFO waits for a writer otherwise, and a device
    // node may wait for its hardware. Neither is a firmware file, and the
    // flag means nothing to the regular file that is read.
    const int fd = ::open(path, O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return FW_FILE_INVALID;
    struct stat info {};
    int result = PROT_OK;
    if (::fstat(fd, &info) != 0) {
        result = FW_FILE_ERROR;
    } else if (!S_ISREG(info.st_mode) || info.st_size > kLargestFirmwareFile) {
        // A folder, a pipe, /dev/zero: nothing to read an image from.
        result = FW_FILE_INVALID;
    } else {
        char buffer[65536];
        for (;;) {
            const ssize_t n = ::read(fd, buffer, sizeof buffer);
            if (n < 0 && errno == EINTR)
                continue;
            if (n < 0) {
                result = FW_FILE_ERROR;
                break;
            }
            if (n == 0)
                break;
            content->append(buffer, static_cast<size_t>(n));
            // The size seen at the start is no promise: the file may grow
            // while it is read.
            if (content->size() > static_cast<size_t>(kLargestFirmwareFile)) {
                result = FW_FILE_INVALID;
                break;
            }
        }
    }
    ::close(fd);
    return result;
}

} // namespace

int CMixerCommand::StartDownloadFw()
{
    kovrin::MixerLink* link = m_link.get();
    if (link == nullptr)
        return PROT_NO_REPONSE;
    int result = PROT_NO_REPONSE;
    for (int run = 0; run < kStartRuns; ++run) {
        AnswerFields fields;
        result = link->Run(START_DOWNLOAD_FW, "", &fields);
        if (result == PROT_INTERRUPTED || !link->Sleep(kPauseAfterStart))
            return PROT_INTERRUPTED;
        if (result == PROT_OK)
            break;
    }
    if (result != PROT_OK)
        return result;
    // Some boot loaders erase the flash before they accept the first record;
    // WAITFW gives them that time.
    if (const char* wait = std::getenv("WAITFW"); wait != nullptr) {
        const int waitMs = std::max(std::atoi(wait), 0);
        link->Trace("\nWaiting for " + std::to_string(waitMs / 1000) + " sec.\n");
        if (!link->Sleep(milliseconds(waitMs)))
            return PROT_INTERRUPTED;
    }
    return PROT_OK;
}

int CMixerCommand::DownloadFwString(const char* line)
{
    if (line == nullptr)
        return PROT_OK;
    return kovrin::Run(m_link.get(), DOWNLOAD_FW, line);
}

int CMixerCommand::DownloadFw(const char* path)
{
    if (path == nullptr)
        return FW_FILE_INVALID;
    // The whole file is read and checked before the machine is touched: once
    // in download mode the machine waits for a complete image, so a file
    // that cannot be sent to the end must never start a download.
    std::string content;
    if (const int readResult = ReadFirmwareFile(path, &content); readResult != PROT_OK)
        return readResult;
    if (!CheckIntelHexText(content).ok())
        return FW_FILE_INVALID;

    if (const int started = StartDownloadFw(); started != PROT_OK)
        return started;

    // Each line goes once, as a text-mode read delivers it: CR LF becomes LF,
    // and a line longer than a frame holds goes in pieces. Empty lines carry
    // no record and are not sent.
    size_t position = 0;
    while (position < content.size()) {
        const size_t newline = content.find('\n', position);
        const bool hasLineEnd = newline != std::string::npos;
        std::string line = content.substr(position, hasLineEnd ? newline - position : std::string::npos);
        position = hasLineEnd ? newline + 1 : content.size();
        while (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (line.empty())
            continue;
        if (hasLineEnd)
            line += '\n';
        for (size_t piece = 0; piece < line.size(); piece += kLinePiece) {
            const int result = DownloadFwString(line.substr(piece, kLinePiece).c_str());
            if (result != PROT_OK)
                return result;
        }
    }
    return PROT_OK;
}
