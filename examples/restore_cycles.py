#!/usr/bin/python3
"""Restore a machine's cycles from the local tables.

Writes every cycle that backup_cycles.py stored for the machine back into the
machine's cycle slot of the same number, with its messages and phases. Cycles
of other slots on the machine are left as they are.

    python3 restore_cycles.py MACHINE_ID                # port from the machine table
    python3 restore_cycles.py MACHINE_ID --port 3       # COM3 at 19200 baud, 8N1
    python3 restore_cycles.py MACHINE_ID --data-dir DIR # tables in DIR
"""

import sys

import Kovrin

from backup_cycles import FIRST_SLOT, LAST_SLOT, PHASES_PER_CYCLE, TransferError, run


def restore_cycle(machine_id, slot, cycle):
    """Writes the cycle read from the tables into `slot`, then its phases."""
    if not cycle.Write(slot):
        raise TransferError(f"cycle {slot}: {cycle.GetError()[1]}")
    for index in range(PHASES_PER_CYCLE):
        phase = Kovrin.Program()
        if not phase.DbReadByID(machine_id, slot, index + 1):  # no more phases saved
            return
        if not phase.Write(slot, index):
            raise TransferError(f"cycle {slot}, phase {index}: {phase.GetError()[1]}")
        if not phase.Get()[3].ProgValid:  # the closing phase ends the cycle's list
            return


def restore(machine_id, report=print):
    """Writes every saved cycle of the machine to the machine on the module link; returns the slots written."""
    written = []
    for slot in range(FIRST_SLOT, LAST_SLOT + 1):
        cycle = Kovrin.Sequence()
        if not cycle.DbReadByID(machine_id, slot):  # nothing saved for this slot
            continue
        restore_cycle(machine_id, slot, cycle)
        written.append(slot)
        report(f"cycle {slot} restored")
    return written


def main(argv=None):
    return run(argv, __doc__.splitlines()[0], restore, "restore", "restored")


if __name__ == "__main__":
    sys.exit(main())
