"""project info and project check: the model's own loading and validation."""

import re
from pathlib import Path

import pytest

import vmpfile
from conftest import sample_machine

RATIO_ERROR = "The ratio between the cycle time and the phase time is not acceptable!"
NOT_EXPLOITED = "The cycle total time has not been fully exploited."


def project_with_invalid_cycle(tmp_path):
    machine = sample_machine(cycles=[
        vmpfile.cycle(1, [vmpfile.phase(1, 100, 500), vmpfile.phase(2, -120, 230)]),
        # 0.02 s in a 100 s cycle: a ratio of 5000.
        vmpfile.cycle(4, [vmpfile.phase(1, 100, 1)], total=5000, description="Too short"),
        # One 10 s phase in 15 s: accepted, with a warning.
        vmpfile.cycle(5, [vmpfile.phase(1, 100, 500)], description="Short"),
    ], machine_cycles=[(1, 1)], groups=[], keys=[])
    return vmpfile.write_project(tmp_path / "invalid.vmp", [machine])


def test_info_json_shows_the_project_as_written(cli, sample_project):
    result, info = cli.json("project", "info", sample_project)
    assert result.returncode == 0, result.stderr
    assert info["valid"] is True and info["cyclesWithError"] == 0
    assert info["title"] == "shop.vmp"
    [machine] = info["machines"]
    assert (machine["id"], machine["port"], machine["unit"], machine["baudRate"]) == (1, 3, 99, 19200)
    assert machine["cycleParameters"]["nominalSpeed"] == 150.0
    first, second = machine["cycles"]
    assert (first["speed"], first["acceleration"], first["totalTime"], first["message1"]) == (100, 4, 750, "MIX")
    assert [(p["id"], p["speed"], p["duration"]) for p in first["phases"]] == [(1, 100, 500), (2, -120, 230)]
    assert second["enabled"] is False and second["cycleType"] == 1
    assert [(p["speedType"], p["durationType"], p["skip"], p["changeCycle"]) for p in second["phases"]] == [
        (0, 1, True, False), (2, 1, False, True), (1, 0, False, False)]
    assert second["phases"][2]["negativeSpeed"] is True
    assert [(c["id"], c["cycleId"]) for c in machine["machineCycles"]] == [(1, 1), (2, 2)]
    assert machine["cycleGroups"][0]["machineCycles"] == [1, 2]
    assert [(k["id"], k["function"], k["cycleGroupId"]) for k in machine["machineKeys"]] == [(1, 1, 1), (2, 2, None)]


def test_info_text_lists_the_machine_with_the_models_list_texts(cli, sample_project):
    result = cli("project", "info", sample_project)
    assert result.returncode == 0, result.stderr
    assert "Machine 1: Test mixer - COM3" in result.stdout
    assert "List of cycle phases" in result.stdout
    assert "Two phases" in result.stdout
    assert result.stdout.rstrip().endswith("2 cycle(s) checked, 0 with an error, 1 warning(s).")


def test_check_reports_each_cycle_with_the_models_texts_and_fails_with_1(cli, tmp_path):
    path = project_with_invalid_cycle(tmp_path)
    result = cli("project", "check", path)
    assert result.returncode == 1
    lines = result.stdout.splitlines()
    assert "  1-Cycle: OK" in lines
    assert lines[lines.index("  4-Too short") + 1] == "    Error: " + RATIO_ERROR
    assert lines[lines.index("  5-Short") + 1] == "    Warning: " + NOT_EXPLOITED

    info = cli("project", "info", path)
    assert info.returncode == 1
    assert "Error: " + RATIO_ERROR in info.stdout


def test_check_json_is_parsed_by_a_program(cli, tmp_path):
    result, check = cli.json("project", "check", project_with_invalid_cycle(tmp_path))
    assert result.returncode == 1
    assert check["valid"] is False
    assert (check["cycles"], check["cyclesWithError"], check["warnings"]) == (3, 1, 1)
    verdicts = {c["id"]: (c["error"], c["warnings"]) for c in check["machines"][0]["cycles"]}
    assert verdicts == {1: (None, []), 4: (RATIO_ERROR, []), 5: (None, [NOT_EXPLOITED])}



@pytest.mark.parametrize("content, reason", [
    (None, "there is no such file."),
    (b"not a project at all", "Invalid file type!"),
    ("cut", "Error in reading file!"),
])
def test_a_file_that_cannot_be_read_ends_with_3(cli, tmp_path, content, reason):
    path = tmp_path / "broken.vmp"
    if content == "cut":
        path.write_bytes(vmpfile.project_bytes([sample_machine()])[:-40])
    elif content is not None:
        path.write_bytes(content)
    for command in ("info", "check"):
        result = cli("project", command, path)
        assert result.returncode == 3
        assert result.stderr.strip() == f"The project file {path} could not be read: {reason}"
        assert result.stdout == ""


def test_an_empty_project_is_valid(cli, tmp_path):
    result, check = cli.json("project", "check", vmpfile.write_project(tmp_path / "empty.vmp", []))
    assert result.returncode == 0
    assert check["valid"] is True and check["machines"] == []


def long_cycle(cid, phases):
    """A cycle of one-second phases at speed 100 that the model's rules accept."""
    return vmpfile.cycle(cid, [vmpfile.phase(n, 100, 50) for n in range(1, phases + 1)],
                         total=50 * phases + 25, description=f"{phases} phases")


def test_check_refuses_a_cycle_of_more_phases_than_a_machine_holds(cli, tmp_path):
    machine = sample_machine(cycles=[long_cycle(3, 17), long_cycle(4, 16)], machine_cycles=[], groups=[], keys=[])
    path = vmpfile.write_project(tmp_path / "long.vmp", [machine])
    result, check = cli.json("project", "check", path)
    assert result.returncode == 1
    verdicts = {c["id"]: c["error"] for c in check["machines"][0]["cycles"]}
    assert verdicts == {3: "Cycle 3 has 17 phases, but a machine holds at most 16 phases per cycle.", 4: None}


def test_a_machine_without_speed_factors_is_told_in_a_sentence_and_logged_not_printed(cli, tmp_path, environment):
    zero = vmpfile.machine(1, rpm_factor=0.0, hertz_factor=0.0, min_speed=0.0, nominal_speed=0.0, max_speed=0.0,
                           max_time_at_max=0.0, max_time_above_nominal=0.0, phases_at_limit=0,
                           cycles=[vmpfile.cycle(1, [vmpfile.phase(1, 100, 500)])])
    path = vmpfile.write_project(tmp_path / "zero.vmp", [zero])
    note = ("  Note: the speed factor of machine 1 for revolutions/minute is 0, so its speeds are shown as the "
            "machine's own values, not in revolutions/minute.")
    for command in ("check", "info"):
        result = cli("project", command, path)
        assert result.returncode == 1
        assert result.stderr == ""
        assert note in result.stdout.splitlines()
    # The model's records went to the program log, each with its text.
    lines = (Path(environment["MIXLOGDIR"]) / "varenmix.log").read_bytes().split(b"\r\n")
    assert lines[0] == b"VarenMIX 3.4.0 Log File"
    assert re.fullmatch(rb'\d\d/\d\d/\d{4} \d\d:\d\d:\d\d "\./cycleparameters\.cpp" \d+ speed unit factor is 0: '
                        rb'speeds shown unscaled \(factor 1\)', lines[1]), lines[1]
