#ifndef MODELMATH_H
#define MODELMATH_H

#include <QString>
#include <QtGlobal>

#include <cmath>
#include <cstdint>
#include <cstring>

// Number conversions shared by the model. The machine does its time and speed
// arithmetic in single precision and truncates toward zero wherever a value
// becomes an integer; the tool must reach the same integers, or a cycle the
// tool accepts could be refused by the machine (and the checksums would
// differ). These helpers truncate like a C cast but never hit the undefined
// behaviour of casting an out-of-range float.
namespace ModelMath {

// One tick is 1/50 s; every time conversion uses this constant.
constexpr float TicksPerSecond = 50.0f;

// Truncates toward zero and saturates at the limits of the target range; NaN
// becomes 0.
inline qint64 Trunc(float value, qint64 low, qint64 high)
{
    if (std::isnan(value))
        return 0;
    const float t = std::trunc(value);
    if (t <= static_cast<float>(low))
        return low;
    if (t >= static_cast<float>(high))
        return high;
    return static_cast<qint64>(t);
}

inline qint64 TruncInt(float value)
{
    return Trunc(value, INT32_MIN, INT32_MAX);
}

inline quint32 TruncUInt32(float value)
{
    return static_cast<quint32>(Trunc(value, 0, UINT32_MAX));
}

inline quint16 TruncUInt16(float value)
{
    return static_cast<quint16>(Trunc(value, 0, UINT16_MAX));
}

inline quint8 TruncByte(float value)
{
    return static_cast<quint8>(Trunc(value, 0, UINT8_MAX));
}

// The bit pattern of a float, as the machine receives it and as checksums and
// comparisons of stored values see it.
inline quint32 FloatBits(float value)
{
    quint32 bits = 0;
    static_assert(sizeof bits == sizeof value, "the machine's floats are 32-bit");
    std::memcpy(&bits, &value, sizeof bits);
    return bits;
}

// "%.*f" formatting, the form every number takes on screen.
inline QString Decimals(double value, int decimals)
{
    return QString::asprintf("%.*f", decimals, value);
}

} // namespace ModelMath

#endif // MODELMATH_H
