#pragma once
// Helpers the Program and Sequence classes share for the local tables.

#include <functional>

namespace kovrin_python {

// A table's real number as the machine's whole number: cut toward zero;
// 0 for a value that is no number at all.
long WholeNumber(float value);

// Stores the filled record as record `position` (1..recordCount), or as a
// new record when position is one past the last, so that a script can fill
// empty tables; false for any other position.
bool StoreAtPosition(int position, int recordCount, const std::function<bool(int)>& writeAt,
                     const std::function<bool()>& append);

// Stores the filled record over the one with its key, or as a new record when
// the key is not in the table yet (a backup run again updates, it does not
// duplicate). Ids must all be positive, as keys of the tables are.
bool StoreByKey(bool keyExists, bool idsValid, const std::function<bool()>& writeByKey,
                const std::function<bool()>& append);

}  // namespace kovrin_python
