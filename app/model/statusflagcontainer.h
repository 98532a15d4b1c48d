#ifndef STATUSFLAGCONTAINER_H
#define STATUSFLAGCONTAINER_H

#include "statusflag.h"

#include <QtGlobal>

#include <vector>

class StatusTextList;

// A fixed catalogue of flag texts over a 32-bit flag set. Bits without an
// entry are ignored.
class StatusFlagContainer
{
public:
    // One catalogue line; the text is untranslated (context "StringTable").
    struct Entry {
        quint8 bit;
        const char* text;
    };

    virtual ~StatusFlagContainer() = default;

    StatusFlag* Find(quint8 bit);
    const StatusFlag* Find(quint8 bit) const;
    const std::vector<StatusFlag>& Flags() const { return Catalogue; }

    // Brings every catalogued flag to the state of its bit in flags, so the
    // list always holds the texts of the active flags.
    void Update(quint32 flags, StatusTextList& list);

protected:
    template <size_t N>
    explicit StatusFlagContainer(const Entry (&entries)[N])
    {
        Fill(entries, N);
    }

private:
    void Fill(const Entry* entries, size_t count);

    std::vector<StatusFlag> Catalogue;
};

#endif // STATUSFLAGCONTAINER_H
