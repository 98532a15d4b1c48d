"""Display messages and firmware against the simulated mixer."""

import os
import signal
import subprocess
import time

import pytest

import vmpfile
from conftest import PORT

DONE = "Action correctly executed"
HEADER = b"\r\nVarenMIX machine language file (version 01)\r\n\r\n"


def message_file(path, texts):
    lines = b"".join(b"%04d-[%s]\r\n" % (number, text.encode()) for number, text in texts)
    path.write_bytes(HEADER + lines)
    return path


def hex_record(address, data, record_type=0):
    body = bytes([len(data), address >> 8, address & 0xFF, record_type]) + bytes(data)
    checksum = (-sum(body)) & 0xFF
    return ":" + (body + bytes([checksum])).hex().upper()


def firmware_file(path, records=8):
    lines = [hex_record(16 * i, range(i, i + 16)) for i in range(records)] + [hex_record(0, [], 1)]
    path.write_text("\r\n".join(lines) + "\r\n")
    return path


def test_messages_sent_are_received_back(cli, simulator, tmp_path):
    source = message_file(tmp_path / "it.txt", [(0, "Benvenuto"), (1, "Ciclo"), (2, "Fine")])
    sent = cli("messages", "send", source, "--port", PORT)
    assert (sent.returncode, sent.stdout.strip()) == (0, DONE), sent.stderr
    assert simulator.state()["translated"]["messages"] == {"0": "Benvenuto", "1": "Ciclo", "2": "Fine"}

    simulator.set_state({"translated": {"capacity": 3}})
    target = tmp_path / "back.txt"
    received = cli("messages", "receive", target, "--port", PORT)
    assert (received.returncode, received.stdout.strip()) == (0, DONE), received.stderr
    assert target.read_bytes() == source.read_bytes()


def test_received_messages_that_cannot_be_saved_are_a_file_error(cli, tmp_path):
    target = tmp_path / "missing-folder" / "back.txt"
    result = cli("messages", "receive", target, "--demo")
    assert result.returncode == 3
    assert f"The message file {target} could not be written:" in result.stderr
    assert "The 100 message(s) received were not saved." in result.stderr


def test_a_machine_with_fewer_messages_needs_yes(cli, simulator, tmp_path):
    simulator.set_state({"translated": {"capacity": 2}})
    source = message_file(tmp_path / "it.txt", [(0, "A"), (1, "B"), (2, "C")])
    refused = cli("messages", "send", source, "--port", PORT)
    assert refused.returncode == 1
    assert refused.stderr.startswith("Number of allowed messages = 2/3. Nothing was sent: give --yes")
    assert simulator.state()["translated"]["messages"] == {}

    sent = cli("messages", "send", source, "--port", PORT, "--yes")
    assert sent.returncode == 0, sent.stderr
    assert simulator.state()["translated"]["messages"] == {"0": "A", "1": "B"}


def test_a_malformed_message_file_is_a_file_error(cli, tmp_path):
    source = tmp_path / "bad.txt"
    source.write_bytes(HEADER + b"0001 no brackets\r\n")
    result = cli("messages", "send", source, "--demo")
    assert result.returncode == 3
    assert "could not be read: Error in line" in result.stderr


def test_firmware_is_sent_line_by_line_with_progress_by_bytes(cli, simulator, tmp_path):
    path = firmware_file(tmp_path / "fw.hex")
    result = cli("firmware", path, "--port", PORT)
    assert (result.returncode, result.stdout.strip()) == (0, DONE), result.stderr
    progress = result.stderr.splitlines()
    assert progress[0].startswith("Sending firmware...") and progress[-1] == "Sending firmware... 100%"
    firmware = simulator.control(cmd="firmware")
    assert firmware["downloads"] == 1 and firmware["records"] == 9
    # One start command, then exactly one frame per record.
    mnemonics = [frame[3:5] for frame in simulator.frames()]
    assert len(mnemonics) == 10 and mnemonics.count(mnemonics[0]) == 1


@pytest.mark.parametrize("damage, fault", [
    (lambda lines: lines[:1] + [lines[1][:-2] + "00"] + lines[2:], "(bad checksum in line 2)"),
    (lambda lines: lines[:-1], "no end-of-file record"),
    (lambda lines: lines[:3] + ["garbage"] + lines[3:], "in line 4"),
])
def test_a_broken_hex_file_is_refused_before_anything_is_sent(cli, simulator, tmp_path, damage, fault):
    path = firmware_file(tmp_path / "fw.hex")
    path.write_text("\n".join(damage(path.read_text().splitlines())) + "\n")
    simulator.clear_frames()
    result = cli("firmware", path, "--port", PORT)
    assert result.returncode == 3
    assert "is not a valid Intel HEX file" in result.stderr and fault in result.stderr
    assert "Nothing was sent to the machine." in result.stderr
    assert simulator.frames() == []


def start_tool(cli, *arguments):
    return subprocess.Popen([os.environ["VARENMIX_CLI"], *map(str, arguments)], env=cli.environment,
                            stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def wait_for_frames(simulator, count=1):
    deadline = time.monotonic() + 10
    while len(simulator.frames()) < count:
        assert time.monotonic() < deadline, "the tool sent nothing"
        time.sleep(0.01)


def test_the_lines_sent_are_the_file_as_it_was_checked(cli, simulator, tmp_path):
    path = firmware_file(tmp_path / "fw.hex")
    checked = path.read_text().splitlines()
    process = start_tool(cli, "firmware", path, "--port", PORT)
    try:
        # The machine takes half a second to enter download mode: the file
        # is rewritten in place meanwhile, with other records just as valid.
        wait_for_frames(simulator)
        path.write_text("\r\n".join([hex_record(0x4000 + 16 * i, [0xEE] * 16) for i in range(8)]
                                     + [hex_record(0, [], 1)]) + "\r\n")
        _, errors = process.communicate(timeout=60)
    finally:
        process.kill()
    assert process.returncode == 0, errors
    # Each line frame: "@", unit, "WI", the piece number 0, the record, checksum, "*", CR.
    assert [frame[6:-4] for frame in simulator.frames()[1:]] == checked


@pytest.mark.parametrize("interrupted, sentence", [
    (False, "The machine did not answer the start of the download: nothing was written to it."),
    (True, "The firmware update was stopped before the machine answered its start: "
           "nothing was written to the machine."),
])
def test_a_machine_that_never_answers_the_start_has_nothing_written(cli, simulator, tmp_path, interrupted,
                                                                     sentence):
    firmware = firmware_file(tmp_path / "fw.hex")
    # Short read time-outs: the start command tries fifteen times, five attempts each.
    project = vmpfile.write_project(tmp_path / "shop.vmp", [vmpfile.machine(1, timeouts=(0, 20, 0))])
    simulator.control(cmd="faults", set={"silencePercent": 100})
    process = start_tool(cli, "firmware", firmware, "--project", project)
    try:
        if interrupted:
            wait_for_frames(simulator)
            process.send_signal(signal.SIGINT)
        _, errors = process.communicate(timeout=120)
    finally:
        process.kill()
    # Stopped by Ctrl+C, the tool ends with the signal's code, not a machine error.
    assert process.returncode == (130 if interrupted else 1)
    assert errors.strip().endswith(sentence)
    assert "incomplete" not in errors
    assert {frame[3:5] for frame in simulator.frames()} == {"Wi"}
