// Helpers shared by the simulator's tests: frames built the way a client
// builds them (with a checksum computed here, not by the simulator's code),
// answers taken apart, and a temporary folder.
#pragma once

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <unistd.h>

namespace simtest {

// XOR of every byte, written as two uppercase hex digits; an empty text gives "00".
inline std::string xorDigits(const std::string& text)
{
    unsigned value = 0;
    for (unsigned char c : text)
        value ^= c;
    char digits[3];
    std::snprintf(digits, sizeof digits, "%02X", value);
    return digits;
}

// Layout: "@", the unit as two digits, the mnemonic, a "0", the data, then the checksum of all of
// that and "*\r".
inline std::string frame(int unit, const std::string& mnemonic, const std::string& data = "")
{
    char head[8];
    std::snprintf(head, sizeof head, "@%02d", unit);
    const std::string body = head + mnemonic + "0" + data;
    return body + xorDigits(body) + "*\r";
}

struct Answer {
    std::string unit, echo, data;
    int result = -1;
    bool checksumOk = false;
};

// Texts shorter than 12 characters keep the defaults (result -1, checksum not ok). Otherwise the
// unit is at 1-2, the echo at 3-4 and the hex result at 5-6; character 7 is skipped, and the data
// runs up to the last four characters (checksum and "*\r"). std::stoi throws if the result digits
// are not hex.
inline Answer parseAnswer(const std::string& text)
{
    Answer a;
    if (text.size() < 12)
        return a;
    a.unit = text.substr(1, 2);
    a.echo = text.substr(3, 2);
    a.result = std::stoi(text.substr(5, 2), nullptr, 16);
    a.data = text.substr(8, text.size() - 12);
    a.checksumOk = xorDigits(text.substr(0, text.size() - 4)) == text.substr(text.size() - 4, 2)
        && text.compare(text.size() - 2, 2, "*\r") == 0;
    return a;
}

class TempDir {
public:
    TempDir()
    {
        char pattern[] = "/tmp/mixersim-test-XXXXXX";
        // mkdtemp rewrites the X's of the local array in place; path_ copies the result before the
        // array goes out of scope.
        path_ = ::mkdtemp(pattern);
    }
    ~TempDir()
    {
        std::error_code ignored;
        // The error_code form keeps the destructor from throwing when removal fails.
        std::filesystem::remove_all(path_, ignored);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    std::string file(const std::string& name) const { return path_ + "/" + name; }

private:
    std::string path_;
};

}  // namespace simtest
