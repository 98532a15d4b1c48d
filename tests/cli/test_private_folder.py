"""The private settings folder of a run in the temporary folder."""

import os

import vmpfile
from conftest import start_cli, wait_for


def private_folders(environment):
    return [name for name in os.listdir(environment["TMPDIR"]) if name.startswith("varenmix-cli-")]


def test_a_killed_runs_folder_goes_with_the_next_run_and_a_living_ones_stays(cli, environment, dead_port, tmp_path):
    project = vmpfile.write_project(tmp_path / "empty.vmp", [])
    # A run that waits for a machine that never answers.
    waiting = start_cli(environment, "status", "--port", dead_port.number)
    try:
        wait_for(lambda: private_folders(environment))
        [living] = private_folders(environment)
        assert cli("project", "check", project).returncode == 0
        assert private_folders(environment) == [living]

        waiting.kill()
        waiting.communicate()
        assert private_folders(environment) == [living]  # SIGKILL leaves it
    finally:
        waiting.kill()
        waiting.communicate()
    assert cli("project", "check", project).returncode == 0
    assert private_folders(environment) == []
