// Result codes the machine puts in the answer's result field (written as two
// hexadecimal digits: 52 goes out as "34").
#pragma once

namespace mixersim::result {

constexpr int kOk = 0;
constexpr int kChecksum = 1;
constexpr int kUnknownCommand = 2;
constexpr int kLength = 3;
constexpr int kFormat = 4;
constexpr int kValue = 5;
constexpr int kOutOfRange = 50;
constexpr int kLanguage = 51;
constexpr int kNoSequence = 52;
constexpr int kNoPhase = 53;
constexpr int kNoBoot = 57;
constexpr int kSequenceNotValid = 58;
constexpr int kNoKey = 61;

}  // namespace mixersim::result
