#include "SerialLog.h"

namespace kovrin {

SerialLog::SerialLog(const std::string& path) : m_file(std::fopen(path.c_str(), "w"))
{
}

SerialLog::~SerialLog()
{
    if (!m_file)
        return;
    Write("#########################################################\n"
          "#                        END LOG                        #\n"
          "#########################################################");
}

void SerialLog::Write(std::string_view text)
{
    if (!m_file)
        return;
    std::fwrite(text.data(), 1, text.size(), m_file.get());
    // Flushed line by line: the file is read when something went wrong,
    // often while the program still runs or after it crashed.
    std::fflush(m_file.get());
}

void SerialLog::Transmitted(std::string_view time, std::string_view frame, std::string_view method)
{
    std::string line;
    line.reserve(32 + frame.size() + method.size());
    line.append("[").append(time).append("] TX = ").append(frame).append(" (").append(method).append(") \n");
    Write(line);
}

void SerialLog::Received(std::string_view time, std::string_view text)
{
    std::string line;
    line.reserve(16 + text.size());
    line.append("[").append(time).append("] RX = ").append(text).append("\n");
    Write(line);
}

} // namespace kovrin
