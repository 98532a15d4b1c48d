#!/usr/bin/python3
"""Back up the cycles of a mixer into the local tables.

Reads every cycle stored on the machine (cycle slots 1 to 254), with its
messages and its phases, and stores them in the cycle and phase tables under
the machine's identifier: the cycle under its slot number, each phase under
its position in the cycle (1 for the machine's phase 0). A cycle that is in
the tables already is updated, so the backup can simply be run again.

    python3 backup_cycles.py MACHINE_ID                # port from the machine table
    python3 backup_cycles.py MACHINE_ID --port 3       # COM3 at 19200 baud, 8N1
    python3 backup_cycles.py MACHINE_ID --data-dir DIR # tables in DIR

Without --data-dir the tables are the program's own ($LOCALDIR/mixer, or
~/.local/share/varenmix/mixer). restore_cycles.py writes a backup back.
"""

import argparse
import sys

import Kovrin

FIRST_SLOT, LAST_SLOT = 1, 254
PHASES_PER_CYCLE = 16


class TransferError(Exception):
    """A command or a table write failed; the message says which and why."""


def open_link(machine_id, port=None, data_dir=None):
    """Opens the module link: on `port` when given, else on the machine's port from the machine table."""
    opened = Kovrin.PortInit(port, data_dir) if port else Kovrin.MixerInit(machine_id, data_dir)
    if not opened:
        where = f"COM{port}" if port else f"the port of machine {machine_id} in the machine table"
        raise TransferError(f"cannot open {where}")


def backup_cycle(machine_id, slot, cycle):
    """Stores the cycle just read from `slot`, then reads and stores its phases."""
    if not cycle.DbWriteByID(machine_id, slot):
        raise TransferError(f"cycle {slot}: not written to the cycle table")
    for index in range(PHASES_PER_CYCLE):
        phase = Kovrin.Program()
        if not phase.Read(slot, index):
            code, text = phase.GetError()
            if code == Kovrin.PROT_NUM_PROGRAM_ERROR:  # the cycle has no more phases
                return
            raise TransferError(f"cycle {slot}, phase {index}: {text}")
        if not phase.DbWriteByID(machine_id, slot, index + 1):
            raise TransferError(f"cycle {slot}, phase {index}: not written to the phase table")
        options = phase.Get()[3]
        if not options.ProgValid:  # the closing phase ends the cycle's list
            return


def backup(machine_id, report=print):
    """Copies every cycle of the machine on the module link into the tables; returns the slots copied."""
    saved = []
    for slot in range(FIRST_SLOT, LAST_SLOT + 1):
        cycle = Kovrin.Sequence()
        if not cycle.Read(slot):
            code, text = cycle.GetError()
            if code == Kovrin.PROT_NUM_SEQUENCE_ERROR:  # an empty slot
                continue
            raise TransferError(f"cycle {slot}: {text}")
        backup_cycle(machine_id, slot, cycle)
        saved.append(slot)
        report(f"cycle {slot} saved")
    return saved


def run(argv, description, transfer, action, done):
    """The command line of both example scripts: opens the link, runs
    `transfer(machine_id)` and reports the slots it returns, or the failure."""
    parser = argparse.ArgumentParser(description=description)
    parser.add_argument("machine_id", type=int, help="the machine's identifier in the tables")
    parser.add_argument("--port", type=int, help="COM port number to use instead of the machine table's")
    parser.add_argument("--data-dir", help="folder of the local tables")
    args = parser.parse_args(argv)
    try:
        open_link(args.machine_id, args.port, args.data_dir)
        slots = transfer(args.machine_id)
    except TransferError as error:
        print(f"{action} failed: {error}", file=sys.stderr)
        return 1
    finally:
        Kovrin.Quit()
    print(f"{len(slots)} cycles {done}")
    return 0


def main(argv=None):
    return run(argv, __doc__.splitlines()[0], backup, "backup", "saved")


if __name__ == "__main__":
    sys.exit(main())
