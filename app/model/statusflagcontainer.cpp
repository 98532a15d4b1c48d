/*
 * Builds the translated flag catalogue and applies a received 32-bit flag word to it bit by bit,
 * letting each flag's own state change update the list.
 */
#include "statusflagcontainer.h"

#include "modeltr.h"

#include <algorithm>

void StatusFlagContainer::Fill(const Entry* entries, size_t count)
{
    Catalogue.reserve(count);
    for (size_t i = 0; i < count; ++i)
        Catalogue.emplace_back(entries[i].bit, ModelTr(entries[i].text));
}

StatusFlag* StatusFlagContainer::Find(quint8 bit)
{
    auto found = std::find_if(Catalogue.begin(), Catalogue.end(),
                              [bit](const StatusFlag& flag) { return flag.GetBit() == bit; });
    return found == Catalogue.end() ? nullptr : &*found;
}

const StatusFlag* StatusFlagContainer::Find(quint8 bit) const
{
    // Reuses the non-const search; the result is handed back as const, so nothing can be changed
    // through it.
    return const_cast<StatusFlagContainer*>(this)->Find(bit);
}

void StatusFlagContainer::Update(quint32 flags, StatusTextList& list)
{
    for (quint8 bit = 0; bit < 32; ++bit) {
        if (StatusFlag* flag = Find(bit))
            flag->SetActive((flags >> bit) & 1u, list);
    }
}
