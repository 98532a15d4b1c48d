"""A realistic script: cycles go from the machine into the tables and back."""

import os
import subprocess
import sys

import Kovrin

from conftest import PORT

MACHINE_ID = 31

# slot: (speed, agitation time, acceleration time, force, message 1, message 2, phases as (speed, time, flags))
CYCLES = {
    1: (120, 1500, 4, 30, "Base bianca", "Agitare", [(100, 500, "valid pwm seconds"), (80, 400, "valid")]),
    7: (200, 3000, 9, 55, "Perché più €", "Fine", [(255, 65535, "valid direction change jump")]),
    200: (10, 1, 0, 0, "", "Ultimo ciclo 16!", [(1, 1, "valid automatic"), (2, 2, "valid"),
                                                       (3, 3, "valid seconds")]),
}
FLAG_NAMES = {"valid": "ProgValid", "pwm": "ProgVelPwm", "seconds": "ProgTimeSec", "direction": "ProgDirection",
              "automatic": "ProgVelPropH", "jump": "ProgJumpPrg", "change": "ProgChangeSeq"}


def program_machine():
    """Stores CYCLES on the machine, each phase list closed by a phase that is not valid."""
    for slot, (speed, agitation, acceleration, force, message1, message2, phases) in CYCLES.items():
        options = Kovrin.SequenceCMD()
        options.SeqValid = True
        options.SeqGlobalTime = slot % 2 == 1
        cycle = Kovrin.Sequence()
        assert cycle.Set(speed, agitation, acceleration, force, message1, message2, options)
        assert cycle.Write(slot), cycle.GetError()
        for index, (phase_speed, time, flags) in enumerate(phases + [(0, 0, "")]):
            phase_options = Kovrin.ProgramCMD()
            for flag in flags.split():
                setattr(phase_options, FLAG_NAMES[flag], True)
            phase = Kovrin.Program()
            phase.Set(phase_speed, time, phase_options)
            assert phase.Write(slot, index), phase.GetError()


def read_machine():
    """Every cycle on the machine with its phases, as the module returns them."""
    cycles = {}
    for slot in range(1, 255):
        cycle = Kovrin.Sequence()
        if not cycle.Read(slot):
            assert cycle.GetError()[0] == Kovrin.PROT_NUM_SEQUENCE_ERROR, cycle.GetError()
            continue
        phases = []
        for index in range(16):
            phase = Kovrin.Program()
            if not phase.Read(slot, index):
                assert phase.GetError()[0] == Kovrin.PROT_NUM_PROGRAM_ERROR, phase.GetError()
                break
            phases.append(phase.Get())
            if not phase.Get()[3].ProgValid:
                break
        cycles[slot] = (cycle.Get(), phases)
    return cycles


def test_cycles_survive_a_trip_through_the_tables(linked, tables):
    program_machine()
    on_machine = read_machine()
    assert set(CYCLES) <= set(on_machine)

    # Back up with positional writes: each record goes one past the last.
    # The phase records' cycles are remembered by position, as the phase
    # record gives back only the phase's own number.
    cycle_count = 0
    phase_slots = []
    for slot, (_, phases) in on_machine.items():
        cycle = Kovrin.Sequence()
        assert cycle.Read(slot)
        cycle_count += 1
        assert cycle.DbWrite(cycle_count, MACHINE_ID, slot)
        for phase_values in phases:
            phase = Kovrin.Program()
            assert phase.Read(slot, phase_values[0])
            phase_slots.append(slot)
            assert phase.DbWrite(len(phase_slots), MACHINE_ID, slot, phase_values[0] + 1)
    assert not Kovrin.Sequence().DbWrite(cycle_count + 2, MACHINE_ID, 250)  # no gaps in a table

    linked.control(cmd="reset")
    assert read_machine().keys() == on_machine.keys() - set(CYCLES)

    # Restore from the tables, record by record.
    for n in range(1, cycle_count + 1):
        cycle = Kovrin.Sequence()
        assert cycle.DbRead(n)
        assert cycle.Write(cycle.Get()[0]), cycle.GetError()
    for n, slot in enumerate(phase_slots, start=1):
        phase = Kovrin.Program()
        assert phase.DbRead(n)
        assert phase.Write(slot, phase.Get()[0] - 1), phase.GetError()
    assert not Kovrin.Sequence().DbRead(cycle_count + 1)

    assert read_machine() == on_machine


def run_example(name, *args):
    script = os.path.join(os.environ["KOVRIN_EXAMPLES"], name)
    return subprocess.run([sys.executable, script, *map(str, args)], capture_output=True, text=True,
                          env=os.environ, timeout=240)


def test_example_scripts_back_up_and_restore(linked, tables):
    program_machine()
    on_machine = read_machine()
    Kovrin.Quit()  # the scripts open the line themselves

    done = run_example("backup_cycles.py", MACHINE_ID, "--port", PORT, "--data-dir", tables)
    assert done.returncode == 0, done.stderr
    assert f"{len(on_machine)} cycles saved" in done.stdout
    again = run_example("backup_cycles.py", MACHINE_ID, "--port", PORT, "--data-dir", tables)
    assert again.returncode == 0, again.stderr  # updates, does not duplicate

    linked.control(cmd="reset")
    done = run_example("restore_cycles.py", MACHINE_ID, "--port", PORT, "--data-dir", tables)
    assert done.returncode == 0, done.stderr
    assert f"{len(on_machine)} cycles restored" in done.stdout

    assert Kovrin.PortInit(PORT, tables)
    assert read_machine() == on_machine


def test_restore_stops_with_the_machines_reason(linked, tables):
    Kovrin.Quit()
    assert Kovrin.PortInit(PORT, tables)
    cycle = Kovrin.Sequence()
    assert cycle.Set(1, 2, 3, 4, "a", "b", Kovrin.SequenceCMD())
    assert cycle.DbWriteByID(MACHINE_ID, 9)
    Kovrin.Quit()
    linked.control(cmd="faults", set={"resultCodes": {"SS": {"code": 60, "count": -1}}})
    done = run_example("restore_cycles.py", MACHINE_ID, "--port", PORT, "--data-dir", tables)
    assert done.returncode == 1
    assert "restore failed: cycle 9" in done.stderr
