"""Machine commands against the simulated mixer: transfers, commands, monitor reads."""

import os

import pytest

import vmpfile
from conftest import PORT, sample_machine

DONE = "Action correctly executed"


def comparable(machine):
    """What a machine keeps of a project machine: everything but the texts the
    machine does not store (descriptions) and the types it has no room for."""
    cycles = []
    for cycle in machine["cycles"]:
        phases = [{k: v for k, v in p.items() if k not in ("description",)} for p in cycle["phases"]]
        values = {k: v for k, v in cycle.items()
                  if k not in ("description", "phases", "error", "warnings", "messageAlignment")}
        # The machine keeps a message as a full 16-character display line.
        for message in ("message1", "message2"):
            values[message] = values[message].rstrip(" ")
        cycles.append((values, phases))
    groups = {g["id"]: g["machineCycles"] for g in machine["cycleGroups"]}
    keys = [(k["id"], k["function"], groups.get(k["cycleGroupId"])) for k in machine["machineKeys"]]
    return {
        "parameters": machine["cycleParameters"],
        "cycles": cycles,
        "machineCycles": [(c["id"], c["cycleId"]) for c in machine["machineCycles"]],
        "keys": keys,
    }


def test_send_then_receive_into_a_copy_gives_the_same_machine(cli, simulator, sample_project, tmp_path):
    original = sample_project.read_bytes()
    sent = cli("send", sample_project, "--calibration")
    assert sent.returncode == 0, sent.stderr
    assert sent.stdout.strip() == DONE
    # Plain progress lines on a pipe, one per step at least.
    assert "Sending cycle settings..." in sent.stderr and "Sending keys data..." in sent.stderr
    assert sorted(simulator.state()["sequences"]) == ["1", "2"]

    copy = tmp_path / "copy.vmp"
    received = cli("receive", sample_project, "--output", copy)
    assert received.returncode == 0, received.stderr
    assert received.stdout.strip() == DONE
    assert sample_project.read_bytes() == original  # --output leaves the project alone

    _, before = cli.json("project", "info", sample_project)
    _, after = cli.json("project", "info", copy)
    assert comparable(after["machines"][0]) == comparable(before["machines"][0])


def test_receive_without_output_updates_the_project(cli, simulator, sample_project):
    assert cli("send", sample_project).returncode == 0
    # The project's machine is emptied; the receive brings the machine's lists back.
    project = vmpfile.write_project(sample_project, [sample_machine(cycles=[], machine_cycles=[], groups=[], keys=[])])
    result = cli("receive", project)
    assert result.returncode == 0, result.stderr
    _, info = cli.json("project", "info", project)
    assert [c["id"] for c in info["machines"][0]["cycles"]] == [1, 2]
    assert [k["id"] for k in info["machines"][0]["machineKeys"]] == [1, 2]


def test_the_configuration_code_is_sent_only_when_given(cli, simulator, sample_project):
    simulator.set_state({"generalMessages": ["", "", "", "KEEP"]})
    assert cli("send", sample_project).returncode == 0
    assert simulator.state()["generalMessages"][3].rstrip() == "KEEP"
    assert cli("send", sample_project, "--config-code", "LAB-0042").returncode == 0
    assert simulator.state()["generalMessages"][3].rstrip() == "LAB-0042"


def test_a_refused_cycle_start_reports_the_machines_reason(cli, simulator, sample_project):
    assert cli("send", sample_project).returncode == 0
    refused = cli("start", "2", "--project", sample_project)
    assert refused.returncode == 1
    assert refused.stderr.strip() == "Communication error: cycle not valid for execution!"
    assert refused.stdout == ""

    started = cli("start", "1", "--port", PORT)
    assert (started.returncode, started.stdout.strip()) == (0, DONE)
    result, status = cli.json("status", "--port", PORT)
    assert result.returncode == 0, result.stderr
    assert status["cycle"] == 1
    assert cli("stop", "--now", "--port", PORT).returncode == 0


def test_a_failed_exchange_names_the_item_and_the_machines_text(cli, simulator, sample_project):
    simulator.control(cmd="faults", set={"resultCodes": {"SS": {"code": 52, "count": -1}}})
    result = cli("send", sample_project)
    assert result.returncode == 1
    assert result.stderr.strip().endswith("Communication error: cycle data - wrong cycle number!")


def test_a_failed_receive_leaves_the_project_file_unchanged(cli, simulator, sample_project):
    assert cli("send", sample_project).returncode == 0
    original = sample_project.read_bytes()
    simulator.control(cmd="faults", set={"resultCodes": {"RP": {"code": 1, "count": -1}}})
    result = cli("receive", sample_project)
    assert result.returncode == 1
    assert "Communication error: phase - checksum error!" in result.stderr
    assert sample_project.read_bytes() == original


def test_a_receive_that_cannot_be_saved_is_a_file_error(cli, simulator, sample_project, tmp_path):
    assert cli("send", sample_project).returncode == 0
    original = sample_project.read_bytes()
    target = tmp_path / "missing-folder" / "copy.vmp"
    result = cli("receive", sample_project, "--output", target)
    assert result.returncode == 3
    assert f"The project file {target} could not be saved:" in result.stderr
    assert "The previous file is unchanged." in result.stderr
    assert not target.exists() and sample_project.read_bytes() == original


def test_temporary_cycle_with_a_total_time_the_cycle_refuses_sends_nothing(cli, simulator, sample_project):
    simulator.clear_frames()
    result = cli("temp-cycle", sample_project, "--cycle", "1", "--total", "5")
    assert result.returncode == 1
    assert "The cycle total time cannot be lower than the sum of the phase single times (sec)!" in result.stderr
    assert simulator.frames() == []


def test_temporary_cycle_goes_to_machine_cycle_255(cli, simulator, sample_project):
    result = cli("temp-cycle", sample_project, "--cycle", "1", "--total", "20")
    assert result.returncode == 0, result.stderr
    sequences = simulator.state()["sequences"]
    assert list(sequences) == ["255"]
    assert cli("start", "255", "--port", PORT).returncode == 0


@pytest.mark.parametrize("command", [["send"], ["temp-cycle", "--cycle", "3"]])
def test_a_cycle_of_more_phases_than_a_machine_holds_is_refused_before_any_frame(cli, simulator, tmp_path, command):
    from test_project import long_cycle
    machine = sample_machine(cycles=[long_cycle(3, 17)], machine_cycles=[(1, 3)], groups=[], keys=[])
    project = vmpfile.write_project(tmp_path / "long.vmp", [machine])
    simulator.clear_frames()
    result = cli(command[0], project, *command[1:])
    assert result.returncode == 1
    assert result.stderr.strip() == ("Cycle 3 has 17 phases, but a machine holds at most 16 phases per cycle. "
                                     "Nothing was sent.")
    assert simulator.frames() == []


@pytest.mark.parametrize("arguments, sentence", [
    (["--cycle", "9"], "Machine 1 has no cycle with id 9."),
    ([], "Choose the cycle to send with --cycle ID."),
    (["--cycle", "1", "--total", "0.01"], "The total time must be a number of seconds from 0.02 to 1310.68."),
    (["--cycle", "1", "--total", "abc"], "The total time must be a number of seconds"),
])
def test_temporary_cycle_arguments(cli, sample_project, arguments, sentence):
    result = cli("temp-cycle", sample_project, *arguments, "--demo")
    assert result.returncode == 2
    assert sentence in result.stderr


def test_alarms_list_the_active_flags_and_fail_while_one_is_active(cli, simulator):
    quiet = cli("alarms", "--port", PORT)
    assert quiet.returncode == 0, quiet.stderr
    assert quiet.stdout.startswith("No alarm is active.")
    simulator.control(cmd="bit", word="alarms", bit=1, on=True)
    result, alarms = cli.json("alarms", "--port", PORT)
    assert result.returncode == 1
    assert len(alarms["alarms"]) == 1 and alarms["alarmFlags"] == 2
    text = cli("alarms", "--port", PORT)
    assert text.stdout.startswith("Active alarms:\n1) " + alarms["alarms"][0])


def test_reset_and_stop_answer_with_the_programs_text(cli, simulator):
    for command in (["reset"], ["stop"]):
        result = cli(*command, "--port", PORT)
        assert (result.returncode, result.stdout.strip()) == (0, DONE), result.stderr


def test_ports_lists_the_simulators_port_with_its_device(cli, simulator):
    result, ports = cli.json("ports")
    assert result.returncode == 0
    link = str(simulator.port_dir / f"COM{PORT}")
    entry = next(entry for entry in ports["ports"] if entry["port"] == PORT)
    assert (entry["name"], entry["device"], entry["bound"]) == (f"COM{PORT}", link, True)
    assert entry["resolvesTo"] == os.path.realpath(link)
    assert f"COM{PORT}  {simulator.port_dir}/COM{PORT}" in cli("ports").stdout


def test_demonstration_mode_needs_no_machine(cli, sample_project, environment):
    for command in (["status"], ["send", sample_project], ["start", "3"], ["reset"]):
        result = cli(*command, "--demo")
        assert result.returncode == 0, (command, result.stderr)
    # Nothing of the run is left behind in the temporary folder.
    assert os.listdir(environment["TMPDIR"]) == []


def test_the_programs_demonstration_setting_does_not_reach_the_tool(cli, environment):
    settings = os.path.join(environment["XDG_CONFIG_HOME"], "Merrow")
    os.makedirs(settings)
    with open(os.path.join(settings, "VarenMIX.conf"), "w") as file:
        file.write("[Settings]\nCommunicationDemo=1\n")
    os.symlink("/nonexistent/device", os.path.join(environment["MIXPORTDIR"], "COM9"))
    result = cli("status", "--port", "9")
    assert result.returncode == 1
    with open(os.path.join(settings, "VarenMIX.conf")) as file:
        assert "CommunicationDemo=1" in file.read()


def test_ctrl_c_ends_a_transfer_after_the_exchange_in_progress(cli, simulator, sample_project):
    import signal
    import subprocess
    from conftest import wait_for
    simulator.control(cmd="faults", set={"delayMs": 200})
    process = subprocess.Popen([os.environ["VARENMIX_CLI"], "send", sample_project], env=cli.environment,
                               stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    try:
        assert process.stderr.readline().startswith("Sending cycle settings...")
        wait_for(lambda: len(simulator.frames()) >= 2)  # the transfer is under way
        process.send_signal(signal.SIGINT)
        _, errors = process.communicate(timeout=60)
    finally:
        process.kill()
    assert process.returncode == 130
    assert errors.strip().endswith("Interrupted by Ctrl+C (SIGINT). "
                                   "The transfer was stopped before its end: the machine keeps what was already written.")
    # Nothing more went out: whatever the tool had still written would reach
    # the machine ahead of the frames of a command run after it, which are
    # then all that follows.
    sent = simulator.frames()
    simulator.control(cmd="faults", clear=True)
    assert cli("reset", "--port", PORT).returncode == 0
    after_the_transfer = simulator.frames()[len(sent):]
    simulator.clear_frames()
    assert cli("reset", "--port", PORT).returncode == 0
    assert after_the_transfer == simulator.frames()
