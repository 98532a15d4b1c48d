/*
 * Stateless helpers: one turns a float into a long without overflow, and two choose between an
 * in-place write callback and an append callback.
 */
#include "TableRecords.h"

#include <cmath>
#include <limits>

namespace kovrin_python {

long WholeNumber(float value)
{
    if (!std::isfinite(value))
        return 0;
    // For example, -2.7 cuts to -2; a value at or past the ends of long's range is clamped,
    // because casting it would be undefined.
    const double cut = std::trunc(static_cast<double>(value));
    if (cut >= static_cast<double>(std::numeric_limits<long>::max()))
        return std::numeric_limits<long>::max();
    if (cut <= static_cast<double>(std::numeric_limits<long>::min()))
        return std::numeric_limits<long>::min();
    return static_cast<long>(cut);
}

bool StoreAtPosition(int position, int recordCount, const std::function<bool(int)>& writeAt,
                     const std::function<bool()>& append)
{
    if (position >= 1 && position <= recordCount)
        return writeAt(position);
    // With 3 records, position 4 appends, while 0 or 5 returns false without calling either
    // callback.
    if (position == recordCount + 1)
        return append();
    return false;
}

bool StoreByKey(bool keyExists, bool idsValid, const std::function<bool()>& writeByKey,
                const std::function<bool()>& append)
{
    if (!idsValid)
        return false;
    return keyExists ? writeByKey() : append();
}

}  // namespace kovrin_python
