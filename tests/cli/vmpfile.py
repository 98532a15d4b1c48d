"""Writes VarenMIX project files (*.vmp) byte by byte for the tests.

The writer follows the file layout on its own, independently of the
program's writer, so that a project the tool reads back proves the reader
and not merely that reader and writer agree. Every number is little-endian.
"""

import struct

START_BANNER = "VarenMix project file start"
END_BANNER = "VarenMix project file end"
NONE = 0xFFFFFFFF


class _Out:
    def __init__(self):
        self.data = bytearray()

    def u8(self, value):
        self.data += struct.pack("<B", value)

    def boolean(self, value):
        self.u8(1 if value else 0)

    def u16(self, value):
        self.data += struct.pack("<H", value & 0xFFFF)

    def u32(self, value):
        self.data += struct.pack("<I", value)

    def f32(self, value):
        self.data += struct.pack("<f", value)

    def string(self, text):
        units = text.encode("utf-16-le")
        self.u32(len(units) // 2)
        self.data += units


def phase(pid, speed, duration, *, speed_type=0, duration_type=0, final=False, skip=False,
          change=False, negative=False, description="Phase"):
    return dict(id=pid, speed=speed, duration=duration, speed_type=speed_type,
                duration_type=duration_type, final=final, skip=skip, change=change,
                negative=negative, description=description)


def cycle(cid, phases, *, speed=100, acceleration=4, total=750, clamping=120, enabled=True,
          message1="", message2="", cycle_type=0, acceleration_type=0, total_time_type=0,
          clamping_type=0, mode=0, alignment=0, description="Cycle"):
    return dict(id=cid, phases=phases, speed=speed, acceleration=acceleration, total=total,
                clamping=clamping, enabled=enabled, message1=message1, message2=message2,
                types=[cycle_type, acceleration_type, total_time_type, clamping_type, mode, alignment],
                description=description)


def machine(mid, *, port=3, unit=99, cycles=(), machine_cycles=(), groups=(), keys=(),
            description="Test mixer", speed_unit=0, rpm_factor=1.0, hertz_factor=1.0,
            min_speed=30.0, nominal_speed=150.0, max_speed=200.0, max_time_at_max=500.0,
            max_time_above_nominal=1500.0, phases_at_limit=2, baud_index=3, timeouts=(120, 100, 20)):
    """A machine record; machine_cycles are (slot, cycle id), groups (id, [slots]),
    keys (id, function code, group id or NONE), timeouts the serial read time-outs
    (total multiplier, total constant, interval; ms)."""
    return dict(id=mid, port=port, unit=unit, cycles=list(cycles), timeouts=tuple(timeouts),
                machine_cycles=list(machine_cycles), groups=list(groups), keys=list(keys),
                description=description, speed_unit=speed_unit,
                floats=[rpm_factor, hertz_factor, min_speed, max_speed, nominal_speed,
                        max_time_at_max, max_time_above_nominal],
                phases_at_limit=phases_at_limit, baud_index=baud_index)


def _write_phase(out, p):
    out.u16(1)
    for flag in (p["skip"], p["change"], p["final"], p["negative"]):
        out.boolean(flag)
    out.u16(p["speed"])
    out.u16(p["duration"])
    out.u32(p["id"])
    out.string(p["description"])
    out.u32(p["speed_type"])
    out.u32(p["duration_type"])


def _write_cycle(out, c):
    out.u16(0)
    out.boolean(c["enabled"])
    out.u8(c["speed"])
    out.u8(c["acceleration"])
    out.u16(c["total"])
    out.u32(c["id"])
    out.u16(c["clamping"])
    out.string(c["description"])
    out.string(c["message1"])
    out.string(c["message2"])
    for value in c["types"]:
        out.u32(value)
    out.u32(len(c["phases"]))
    for p in c["phases"]:
        _write_phase(out, p)


def _write_machine(out, m):
    out.u16(3)
    out.boolean(False)      # automatic pull-out clamping plate
    out.u32(38)             # its opening steps
    out.boolean(False)      # further device
    for _ in range(6):      # optional functions
        out.boolean(False)
    out.boolean(False)      # automatic mixing speed
    out.u8(m["unit"])
    out.u8(m["port"])
    for _ in range(3):      # encoder parameters 2, 3, 4
        out.u16(0)
    for value in m["timeouts"]:  # read time-outs (ms)
        out.u16(value)
    out.u32(m["id"])
    out.u32(m["phases_at_limit"])
    out.u32(0)              # encoder parameter 1
    for value in m["floats"]:
        out.f32(value)
    out.f32(0.0)            # manual minimum speed
    out.f32(0.0)            # manual maximum speed
    out.string(m["description"])
    lines = [0.0] * 12 + [50.0, 0.0, 50.0, 0.0]  # lines 0, 1, 4, then the speed line
    for value in lines:
        out.f32(value)
    for value in (m["baud_index"], 0, 0, 2, m["speed_unit"]):
        out.u32(value)
    out.u32(len(m["cycles"]))
    for c in m["cycles"]:
        _write_cycle(out, c)
    out.u32(len(m["machine_cycles"]))
    for slot, cycle_id in m["machine_cycles"]:
        out.u16(0)
        out.u8(slot)
        out.u32(cycle_id)
        out.string(f"Slot {slot}")
    out.u32(len(m["groups"]))
    for group_id, members in m["groups"]:
        out.u16(0)
        out.u32(group_id)
        out.string(f"Group {group_id}")
        out.u32(len(members))
        for member in members:
            out.u32(member)
    out.u32(len(m["keys"]))
    for key_id, function, group_id in m["keys"]:
        out.u16(0)
        out.u8(function)
        out.u32(key_id)
        out.u32(group_id)
        out.string(f"Key {key_id}")


def project_bytes(machines):
    out = _Out()
    out.string(START_BANNER)
    out.u16(0)              # format version
    out.u16(0)              # machine section version
    out.u32(len(machines))
    for m in machines:
        _write_machine(out, m)
    out.u32(0)              # no key functions: the defaults are created
    out.string(END_BANNER)
    return bytes(out.data)


def write_project(path, machines):
    path.write_bytes(project_bytes(machines))
    return path
