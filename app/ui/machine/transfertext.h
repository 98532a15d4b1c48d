#pragma once

#include <QString>
#include <QtGlobal>

// The words beside a transfer's progress bar. A firmware download takes
// minutes on a slow line: the user is told how much has gone, at what rate,
// and how long the rest will take at that rate.
namespace TransferText {

// "12 of 40 bytes", then, once a rate can be measured,
// "12 of 40 bytes - 6 bytes/s - 0:05 left".
QString BytesProgress(qint64 done, qint64 total, qint64 elapsedMs);
// A time as minutes and seconds, "m:ss" (hours as minutes: "75:02").
QString Duration(qint64 milliseconds);
// "3 of 15", for transfers counted in items.
QString ItemsProgress(int done, int total);

} // namespace TransferText
