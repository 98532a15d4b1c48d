// Feeds arbitrary bytes to the machine language file loader. Whatever it
// accepts must survive a save and a reload unchanged.
#include "archive.h"
#include "machinetextcontainer.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MachineTextContainer loaded;
    QString error;
    Archive in(&bytes, Archive::Read);
    if (!loaded.LoadFrom(in, error)) {
        if (error.isEmpty())
            std::abort(); // a failure must always come with its text
        return 0;
    }

    QByteArray saved;
    Archive out(&saved, Archive::Write);
    if (!loaded.SaveTo(out, error))
        std::abort();
    MachineTextContainer reloaded;
    Archive again(&saved, Archive::Read);
    if (!reloaded.LoadFrom(again, error) || reloaded.Count() != loaded.Count())
        std::abort();
    for (int i = 0; i < loaded.Count(); ++i) {
        if (*loaded.At(i) != *reloaded.At(i))
            std::abort();
    }
    return 0;
}
