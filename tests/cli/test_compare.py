"""Comparing: two project files, a machine with its project, and a send that
reads the machine back."""

import vmpfile
from conftest import PORT, sample_machine

DIFFERENT = 1


def test_project_diff_names_the_changed_phase_and_field(cli, tmp_path):
    first = vmpfile.write_project(tmp_path / "first.vmp", [sample_machine()])
    same = vmpfile.write_project(tmp_path / "same.vmp", [sample_machine()])
    result = cli("project", "diff", first, same)
    assert (result.returncode, result.stdout, result.stderr.strip()) == (0, "", "The projects' machines are equal.")

    # Phase 1 of cycle 1 lasts 9 s instead of 10, and the cycle has another
    # description, which is not a difference.
    changed = sample_machine()
    changed_cycle = vmpfile.cycle(1, [vmpfile.phase(1, 100, 450), vmpfile.phase(2, -120, 230)],
                                  message1="MIX", message2="Paint", description="Renamed")
    changed["cycles"][0] = changed_cycle
    second = vmpfile.write_project(tmp_path / "second.vmp", [changed])
    result = cli("project", "diff", first, second)
    assert result.returncode == DIFFERENT, result.stderr
    assert result.stdout.splitlines() == ["Machine 1 - Cycle 1 - Two phases, phase 1: Duration 10.00 \u2260 9.00"]

    result, report = cli.json("project", "diff", first, second)
    assert result.returncode == DIFFERENT
    assert report == {"equal": False, "differences": [
        {"machine": 1, "element": "Cycle 1 - Two phases, phase 1", "field": "Duration", "first": "10.00",
         "second": "9.00"}]}


def test_send_verify_and_compare_with_the_machine(cli, simulator, tmp_path):
    project = vmpfile.write_project(tmp_path / "shop.vmp", [sample_machine()])
    result = cli("send", project, "--verify")
    assert result.returncode == 0, result.stderr
    assert "Verified: the machine holds what was sent." in result.stderr

    result = cli("compare", project)
    assert result.returncode == 0, result.stderr
    assert result.stdout == ""

    # Someone changes line 1 at the machine: its first point's X becomes 5.
    lines = simulator.state()["lines"]
    lines[1][0] = 5
    simulator.set_state({"lines": lines})
    frames_before = len(simulator.frames())
    result, report = cli.json("compare", project)
    assert result.returncode == DIFFERENT, result.stderr
    assert report["differences"] == [{"element": "Machine operating data", "field": "Line 1 P1 X (mm)",
                                      "project": "0", "machine": "5"}]
    written = [frame for frame in simulator.frames()[frames_before:] if frame[3] == "S"]
    assert written == [], "compare only reads"


def test_a_backup_keeps_what_the_send_overwrites(cli, simulator, environment, tmp_path):
    environment["LOCALDIR"] = str(tmp_path / "local")
    first = vmpfile.write_project(tmp_path / "first.vmp", [sample_machine()])
    assert cli("send", first).returncode == 0
    before = tmp_path / "before.vmp"
    assert cli("receive", first, "--output", before).returncode == 0

    changed = sample_machine(machine_cycles=[(1, 1)], groups=[(1, [1])])
    second = vmpfile.write_project(tmp_path / "second.vmp", [changed])
    result = cli("send", second, "--backup")
    assert result.returncode == 0, result.stderr
    backups = list((tmp_path / "local" / "backups").glob("machine-1_Test-mixer_*.vmp"))
    assert len(backups) == 1
    assert f"The machine as it was is kept in {backups[0]}." in result.stderr
    assert cli("project", "diff", before, backups[0]).returncode == 0


def test_a_backup_that_cannot_be_saved_stops_the_send_before_any_write(cli, simulator, environment, tmp_path):
    environment["LOCALDIR"] = str(tmp_path / "local")
    (tmp_path / "local").mkdir()
    (tmp_path / "local" / "backups").write_text("a file where the folder would go\n")
    project = vmpfile.write_project(tmp_path / "shop.vmp", [sample_machine()])
    simulator.clear_frames()
    result = cli("send", project, "--backup")
    assert result.returncode == DIFFERENT
    assert result.stderr.strip().endswith("Nothing was sent."), result.stderr
    assert [frame for frame in simulator.frames() if frame[3] == "S"] == []
