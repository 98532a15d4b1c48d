// Cuts the byte stream from the line into request frames. A frame starts at
// "@" and ends at a carriage return that follows "*" and two hexadecimal
// digits: a firmware line may carry its own CR LF inside the data part, so a
// bare carriage return does not end a frame. Bytes outside a frame are line
// noise and are dropped, as is a frame that grows too long or stalls.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace mixersim {

class FrameAssembler {
public:
    using Clock = std::chrono::steady_clock;

    struct Frame {
        std::string text;
        Clock::time_point started;  // when its "@" arrived
    };

    explicit FrameAssembler(std::size_t maxLength = 512,
                            Clock::duration maxGap = std::chrono::seconds(1));

    // Appends every frame completed by these bytes to `frames`.
    void feed(std::string_view bytes, Clock::time_point now, std::vector<Frame>& frames);
    bool inFrame() const { return inFrame_; }

private:
    bool isFrameEnd() const;

    std::size_t maxLength_;
    Clock::duration maxGap_;
    bool inFrame_ = false;
    std::string current_;
    Clock::time_point started_{};
    Clock::time_point lastByte_{};
};

}  // namespace mixersim
