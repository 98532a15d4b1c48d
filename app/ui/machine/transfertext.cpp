/*
 * Builds the texts beside the progress bars, formatting counts through StringTable.
 */
#include "machine/transfertext.h"

#include "common/stringtable.h"

namespace TransferText {

QString BytesProgress(qint64 done, qint64 total, qint64 elapsedMs)
{
    const QString amount = StringTable::tr("%1 of %2 bytes").arg(done).arg(total);
    // No rate or time left until some bytes have gone and time has passed, which also keeps both
    // divisions below off zero.
    if (done <= 0 || elapsedMs <= 0)
        return amount;
    // With 12 of 40 bytes in 2000 ms, the rate is 12 * 1000 / 2000 = 6 bytes/s and the time left
    // is 28 * 2000 / 12 = 4666 ms.
    const qint64 bytesPerSecond = done * 1000 / elapsedMs;
    const qint64 leftMs = (total - done) * elapsedMs / done;
    return StringTable::tr("%1 - %2 bytes/s - %3 left").arg(amount).arg(bytesPerSecond).arg(Duration(leftMs));
}

QString Duration(qint64 milliseconds)
{
    // Rounded up: "0:00 left" would promise an end that has not come.
    const qint64 seconds = (qMax<qint64>(milliseconds, 0) + 999) / 1000;
    return QStringLiteral("%1:%2").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

QString ItemsProgress(int done, int total)
{
    return StringTable::tr("%1 of %2").arg(done).arg(total);
}

} // namespace TransferText
