/*
 * Reads a firmware file whole, up to LargestFile bytes, and records why it cannot be used:
 * unreadable, empty, or not Intel HEX text, with the check's line. Otherwise it splits the file
 * into its non-blank lines. Each line carries the offset just past it.
 */
#include "firmwareimage.h"

#include "fileaccess.h"

#include "IntelHex.h"

#include <QByteArray>

#include <string_view>

FirmwareImage::FirmwareImage(const QString& path)
{
    QByteArray content;
    if (!FileAccess::ReadWhole(path, LargestFile, content, faultText)) {
        fault = Fault::Unreadable;
        return;
    }
    // The size is kept before the empty check, so an empty file records a size of zero.
    size = content.size();
    if (content.isEmpty()) {
        fault = Fault::Empty;
        return;
    }
    const IntelHexTextCheck check = CheckIntelHexText(std::string_view(content.constData(), std::size_t(content.size())));
    if (!check.ok()) {
        fault = Fault::NotIntelHex;
        faultText = QLatin1String(IntelHexFaultText(check.fault));
        faultLine = check.line;
        return;
    }
    SplitLines(content);
}

void FirmwareImage::SplitLines(const QByteArray& content)
{
    // The text "A\r\nB" gives "A" with next offset 3 and "B" with 4. Trailing CR and LF are
    // stripped, and lines left empty are skipped.
    qsizetype start = 0;
    while (start < content.size()) {
        qsizetype next = content.indexOf('\n', start);
        next = next < 0 ? content.size() : next + 1;
        qsizetype stop = next;
        while (stop > start && (content[stop - 1] == '\n' || content[stop - 1] == '\r'))
            --stop;
        if (stop > start)
            lines.push_back(Line{QString::fromLatin1(content.constData() + start, stop - start), next});
        start = next;
    }
}
