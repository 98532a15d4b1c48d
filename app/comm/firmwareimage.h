#pragma once

#include <QString>
#include <QtGlobal>

#include <vector>

// A firmware file read once and checked whole before the machine is
// touched: a download puts the machine into a mode it leaves only with a
// complete image, so a file that could not be sent to its end must never
// start one. The lines it yields are the very bytes that were checked; the
// file may change or vanish meanwhile without reaching the machine.
//
// Lines are split as the Intel HEX check splits them: at LF, without the
// carriage returns and line feeds at their end; blank lines carry no record
// and are not yielded.
class FirmwareImage
{
public:
    // Images of these machines are far smaller; anything bigger is not one
    // of their files.
    static constexpr qint64 LargestFile = 16 * 1024 * 1024;

    enum class Fault { None, Unreadable, Empty, NotIntelHex };

    struct Line
    {
        QString record;  // without its line end
        qint64 end = 0;  // bytes of the file up to and including its line end
    };

    explicit FirmwareImage(const QString& path);

    Fault GetFault() const { return fault; }
    bool Ok() const { return fault == Fault::None; }
    // Unreadable: the system's reason. NotIntelHex: the record fault
    // ("bad checksum", ...).
    QString FaultText() const { return faultText; }
    // NotIntelHex: the 1-based line of the fault; 0 for the whole file.
    int FaultLine() const { return faultLine; }

    // The file's size in bytes: the end of the progress.
    qint64 Size() const { return size; }
    const std::vector<Line>& Lines() const { return lines; }

private:
    void SplitLines(const QByteArray& content);

    Fault fault = Fault::None;
    QString faultText;
    int faultLine = 0;
    qint64 size = 0;
    std::vector<Line> lines;
};
