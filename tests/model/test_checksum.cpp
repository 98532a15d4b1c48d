#include "checksum.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

struct WordsCase
{
    std::vector<quint32> words;
    quint32 expected;
};

// Reference values computed independently as the bitwise complement of the
// standard CRC-32 run from 0xFFFFFFFF: start 0 and no final inversion.
class ChecksumOfWords : public ::testing::TestWithParam<WordsCase>
{};

TEST_P(ChecksumOfWords, MatchesReference)
{
    const WordsCase& c = GetParam();
    EXPECT_EQ(Checksum::OfWords(c.words.data(), c.words.size()), c.expected);
}

INSTANTIATE_TEST_SUITE_P(KnownSequences, ChecksumOfWords,
                         ::testing::Values(WordsCase{{}, 0u}, WordsCase{{0}, 0u},
                                           WordsCase{{0, 0, 0, 0, 0, 0, 0, 0}, 0u},
                                           WordsCase{{1}, 0xB8BC6765u},
                                           WordsCase{{0x12345678u}, 0x8E2958CEu},
                                           WordsCase{{1, 2, 3, 4}, 0x43BE9FBAu},
                                           WordsCase{{0xFFFFFFFFu}, 0xDEBB20E3u},
                                           WordsCase{{0x3F800000u, 0x3F800000u}, 0xB0248EF9u}));

TEST(Checksum, WordsAreTakenLeastSignificantByteFirst)
{
    // 0x00000001 and 0x01000000 hold the same bytes in opposite order.
    EXPECT_NE(Checksum::OfWords({0x00000001u}), Checksum::OfWords({0x01000000u}));
}

TEST(Checksum, AccumulatorEqualsOneShot)
{
    Checksum sum;
    for (quint32 word : {1u, 2u, 3u, 4u})
        sum.AddWord(word);
    EXPECT_EQ(sum.Value(), Checksum::OfWords({1, 2, 3, 4}));
}

} // namespace
