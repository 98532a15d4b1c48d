#include "FrameAssembler.h"

#include <cctype>

namespace mixersim {

FrameAssembler::FrameAssembler(std::size_t maxLength, Clock::duration maxGap)
    : maxLength_(maxLength), maxGap_(maxGap)
{
}

bool FrameAssembler::isFrameEnd() const
{
    const std::size_t n = current_.size();
    return n >= 5 && current_[n - 1] == '\r' && current_[n - 2] == '*'
        && std::isxdigit(static_cast<unsigned char>(current_[n - 3]))
        && std::isxdigit(static_cast<unsigned char>(current_[n - 4]));
}

void FrameAssembler::feed(std::string_view bytes, Clock::time_point now, std::vector<Frame>& frames)
{
    // A sender that stops in the middle of a frame has given it up (a real
    // machine drops it the same way); what follows starts afresh.
    if (inFrame_ && now - lastByte_ > maxGap_) {
        inFrame_ = false;
        current_.clear();
    }
    lastByte_ = now;

    for (char c : bytes) {
        if (!inFrame_) {
            if (c != '@')
                continue;
            inFrame_ = true;
            started_ = now;
            current_.clear();
        }
        current_ += c;
        if (isFrameEnd()) {
            frames.push_back({std::move(current_), started_});
            current_.clear();
            inFrame_ = false;
        } else if (current_.size() >= maxLength_) {
            current_.clear();
            inFrame_ = false;
        }
    }
}

}  // namespace mixersim
