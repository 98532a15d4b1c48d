#ifndef MACHINECOMPARISON_H
#define MACHINECOMPARISON_H

#include <QString>

#include <vector>

class Machine;

// One field that differs between two machines, named as the windows name it:
// "Cycle 3 - Base coat: Total time (sec) 30.00 ≠ 28.00". An element that
// only one side has differs in its field "Present".
struct MachineDifference
{
    QString element;
    QString field;
    QString ours;
    QString theirs;

    QString Text() const;
    bool operator==(const MachineDifference& other) const;
};

// What two machines are compared on.
enum class ComparisonBasis {
    // Two machines of projects: every stored field of the configuration, and
    // the cycles, phases, machine cycles, groups and keys matched by id.
    ById,
    // A machine of the project and the machine as a receive found it: only
    // what a machine stores, the cycles matched by the machine cycle slot
    // that carries them and the keys by number with the machine cycles of
    // their group (ids and groups of a received machine are its own).
    AsHeld,
};

struct ComparisonOptions
{
    ComparisonBasis basis = ComparisonBasis::ById;
    // Line 4 and the encoder data count (they go to a machine only with the
    // calibration data).
    bool withCalibration = true;
};

// The fields in which `theirs` differs from `ours`, in the order the windows
// list them: settings, configuration data, then each element by number.
// Descriptions and the configuration code, which a machine does not keep,
// are never differences.
std::vector<MachineDifference> CompareMachines(const Machine& ours, const Machine& theirs,
                                               const ComparisonOptions& options = ComparisonOptions());

#endif // MACHINECOMPARISON_H
