#pragma once

#include <cstdio>
#include <memory>
#include <string>
#include <string_view>

namespace kovrin {

// The trace file of one link ("SerialLog.dat"): every frame sent and every
// answer received, with the time, for finding out afterwards what a machine
// was told. Emptied when the link starts, closed with an END LOG block.
class SerialLog {
public:
    static constexpr const char* kFileName = "SerialLog.dat";

    // Opens (empties) the file; IsOpen() tells whether that worked.
    explicit SerialLog(const std::string& path);
    ~SerialLog();
    SerialLog(const SerialLog&) = delete;
    SerialLog& operator=(const SerialLog&) = delete;

    bool IsOpen() const { return m_file != nullptr; }
    // "[time] TX = <frame> (<method>) \n"; frame without its carriage return.
    void Transmitted(std::string_view time, std::string_view frame, std::string_view method);
    // "[time] RX = <text>\n"
    void Received(std::string_view time, std::string_view text);

private:
    void Write(std::string_view text);

    struct Closer {
        void operator()(std::FILE* file) const { std::fclose(file); }
    };
    std::unique_ptr<std::FILE, Closer> m_file;
};

} // namespace kovrin
