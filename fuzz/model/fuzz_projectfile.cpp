// Feeds arbitrary bytes to the project file loader. Whatever it accepts must
// save, and the saved file must load and save again to the very same bytes.
#include "archive.h"
#include "machinecontainer.h"
#include "projectfile.h"

#include <QByteArray>

#include <cstdint>
#include <cstdlib>

namespace {

bool Load(QByteArray& bytes, MachineContainer& machines)
{
    machines.Clear();
    Archive in(&bytes, Archive::Read);
    const bool loaded = ProjectFile::Read(in, machines);
    // A failure always has a text to show; success never has one.
    if (loaded != in.ErrorMessage().isEmpty())
        std::abort();
    return loaded;
}

QByteArray Save(const MachineContainer& machines)
{
    QByteArray bytes;
    Archive out(&bytes, Archive::Write);
    if (!ProjectFile::Write(out, machines) || !out.Commit())
        std::abort();
    return bytes;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    QByteArray input(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    MachineContainer machines;
    if (!Load(input, machines))
        return 0;
    QByteArray first = Save(machines);
    MachineContainer reloaded;
    if (!Load(first, reloaded) || Save(reloaded) != first)
        std::abort();
    return 0;
}
