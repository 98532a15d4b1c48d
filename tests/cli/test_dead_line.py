"""A line that does not answer, and a port that does not open: the tool ends
promptly when told to, and says why a port could not be used."""

import fcntl
import os
import signal
import time

import pytest

import vmpfile
from conftest import sample_machine, start_cli
from test_messages_firmware import firmware_file

OPEN_ERROR = "Communication error: impossible to open communication port!"


def command_line(name, port, tmp_path):
    if name == "status":
        return ["status", "--port", port]
    if name == "firmware":
        return ["firmware", firmware_file(tmp_path / "fw.hex"), "--port", port]
    return ["send", vmpfile.write_project(tmp_path / "shop.vmp", [sample_machine(port=port)])]


# What each command says of the state it leaves, after the signal's name.
STATE = {
    "status": "The machine was not read; nothing was changed on it.",
    "send": "The transfer was stopped before its end: the machine keeps what was already written.",
    # A dead line never answers the start: the machine has not left its program.
    "firmware": "The firmware update was stopped before the machine answered its start: "
                "nothing was written to the machine.",
}


@pytest.mark.parametrize("name", ["status", "send", "firmware"])
@pytest.mark.parametrize("signal_number, code, signal_name", [
    (signal.SIGTERM, 143, "SIGTERM"),
    (signal.SIGINT, 130, "Ctrl+C (SIGINT)"),
])
def test_a_signal_ends_a_command_waiting_on_a_dead_line_at_once(environment, dead_port, tmp_path, name,
                                                                 signal_number, code, signal_name):
    process = start_cli(environment, *command_line(name, dead_port.number, tmp_path))
    try:
        dead_port.wait_for_a_frame()
        signalled = time.monotonic()
        process.send_signal(signal_number)
        _, errors = process.communicate(timeout=30)
        # Without the interrupt the exchange would wait through all its
        # attempts (half a minute for status, two for a firmware start).
        assert time.monotonic() - signalled < 10
    finally:
        process.kill()
        process.communicate()
    assert process.returncode == code
    assert errors.strip().splitlines()[-1].startswith(f"Interrupted by {signal_name}. {STATE[name]}")


def test_a_port_another_program_holds_is_called_busy(cli, dead_port):
    with open(dead_port.device, "rb") as holder:
        fcntl.flock(holder, fcntl.LOCK_EX | fcntl.LOCK_NB)
        result = cli("status", "--port", dead_port.number)
    assert result.returncode == 1
    assert result.stderr.splitlines() == [OPEN_ERROR,
                                          f"COM5 ({dead_port.device}) is busy: another program holds it."]


@pytest.mark.parametrize("port, entry, sentence", [
    (9, "/nonexistent/device", "COM9 resolves to {ports}/COM9, a link to /nonexistent/device, which does not exist."),
    (200, None, "COM200 names no device on this system: only COM1 to COM96 have a device of their own, "
                "any other number needs an entry COM200 in the port folder."),
])
def test_a_missing_device_is_named_with_what_the_port_resolved_to(cli, environment, port, entry, sentence):
    if entry:
        os.symlink(entry, os.path.join(environment["MIXPORTDIR"], f"COM{port}"))
    result = cli("status", "--port", port)
    assert result.returncode == 1
    assert result.stderr.splitlines() == [OPEN_ERROR, sentence.format(ports=environment["MIXPORTDIR"])]
