"""The private settings folder of a run in the temporary folder."""

import os

import vmpfile
from conftest import start_cli, wait_for


def private_folders(environment):
    return [name for name in os.listdir(environment["TMPDIR"]) if name.startswith("varenmix-cli-")]


def held_folders(environment):
    """The private folders a run holds: it locks its folder only after making
    it, and a folder not yet locked is anybody's to sweep away. The kernel's
    list of locks tells without taking one."""
    held = set()
    with open("/proc/locks") as locks:
        for line in locks:
            fields = line.split()
            if len(fields) > 5 and fields[1] == "FLOCK":
                held.add(fields[5])
    names = []
    for name in private_folders(environment):
        try:
            info = os.stat(os.path.join(environment["TMPDIR"], name))
        except FileNotFoundError:
            continue
        if f"{os.major(info.st_dev):02x}:{os.minor(info.st_dev):02x}:{info.st_ino}" in held:
            names.append(name)
    return names


def test_a_killed_runs_folder_goes_with_the_next_run_and_a_living_ones_stays(cli, environment, dead_port, tmp_path):
    project = vmpfile.write_project(tmp_path / "empty.vmp", [])
    # A run that waits for a machine that never answers.
    waiting = start_cli(environment, "status", "--port", dead_port.number)
    try:
        wait_for(lambda: held_folders(environment))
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
