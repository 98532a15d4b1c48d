"""Shared fixtures of the varenmix-cli tests.

Every test runs the tool as a process with its own configuration, state and
temporary folders, and, where it talks to a machine, its own mixer simulator
process on a pseudo-terminal linked as COM3 in a port folder of the test.
"""

import json
import os
import pty
import select
import subprocess
import time
import sys
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).parent))
sys.path.insert(1, str(Path(__file__).parent.parent))
import vmpfile  # noqa: E402
from mixersim_process import PORT, Simulator  # noqa: E402,F401  (test modules import PORT from here)


class Cli:
    """Runs varenmix-cli with the test's environment."""

    def __init__(self, environment):
        self.environment = environment

    def __call__(self, *arguments, timeout=120, preexec_fn=None):
        executable = os.environ.get("VARENMIX_CLI")
        if not executable:
            pytest.skip("VARENMIX_CLI does not name the tool")
        return subprocess.run([executable, *map(str, arguments)], env=self.environment, preexec_fn=preexec_fn,
                              stdin=subprocess.DEVNULL, capture_output=True, text=True, timeout=timeout)

    def json(self, *arguments):
        result = self(*arguments, "--json")
        return result, json.loads(result.stdout)


@pytest.fixture
def environment(tmp_path):
    """Folders of this test for everything the tool or the simulator would write."""
    environment = dict(os.environ)
    for variable, folder in (("XDG_CONFIG_HOME", "config"), ("XDG_DATA_HOME", "data"),
                             ("XDG_STATE_HOME", "state"), ("XDG_RUNTIME_DIR", "runtime"),
                             ("MIXLOGDIR", "log"), ("TMPDIR", "tmp"), ("MIXPORTDIR", "ports")):
        (tmp_path / folder).mkdir(exist_ok=True)
        environment[variable] = str(tmp_path / folder)
    for variable in ("MIXDEBUG", "MIXLOG", "WAITFW", "MIXTRACE", "LOCALDIR"):
        environment.pop(variable, None)
    return environment


@pytest.fixture
def cli(environment):
    return Cli(environment)


class DeadPort:
    """A line with nothing attached: a pseudo-terminal linked as COM5 whose other
    end is held open but never answers, as a cable to a switched-off machine."""

    number = 5

    def __init__(self, environment):
        self.master, self.slave = pty.openpty()
        self.device = os.ttyname(self.slave)
        os.symlink(self.device, os.path.join(environment["MIXPORTDIR"], f"COM{self.number}"))

    def wait_for_a_frame(self, timeout=10):
        """Waits until the tool has written to the line: it is then waiting for
        an answer that never comes."""
        ready, _, _ = select.select([self.master], [], [], timeout)
        assert ready, "nothing was written to the line"
        os.read(self.master, 4096)

    def close(self):
        os.close(self.master)
        os.close(self.slave)


@pytest.fixture
def dead_port(environment):
    port = DeadPort(environment)
    yield port
    port.close()


def start_cli(environment, *arguments):
    """Starts varenmix-cli as a process that the test signals or kills."""
    executable = os.environ.get("VARENMIX_CLI")
    if not executable:
        pytest.skip("VARENMIX_CLI does not name the tool")
    return subprocess.Popen([executable, *map(str, arguments)], env=environment, stdin=subprocess.DEVNULL,
                            stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)


def wait_for(condition, timeout=10):
    deadline = time.monotonic() + timeout
    while not condition():
        assert time.monotonic() < deadline, "waited in vain"
        time.sleep(0.02)


@pytest.fixture
def simulator(tmp_path, environment):
    sim = Simulator(tmp_path)
    sim.start(environment)
    yield sim
    sim.stop()


def sample_machine(port=PORT, **overrides):
    """A machine with two machine cycles (the second bound to a disabled cycle),
    a group of both and two keys; every cycle passes the validation."""
    cycles = [
        vmpfile.cycle(1, [vmpfile.phase(1, 100, 500), vmpfile.phase(2, -120, 230)],
                      message1="MIX", message2="Paint", description="Two phases"),
        vmpfile.cycle(2, [vmpfile.phase(1, 80, 100, duration_type=1, skip=True),
                          vmpfile.phase(2, 255, 60, speed_type=2, duration_type=1, change=True),
                          vmpfile.phase(3, -200, 200, speed_type=1, negative=True)],
                      enabled=False, total=1000, speed=90, acceleration=10, cycle_type=1, mode=0,
                      description="Disabled"),
    ]
    values = dict(port=port, cycles=cycles, machine_cycles=[(1, 1), (2, 2)],
                  groups=[(1, [1, 2])], keys=[(1, 1, 1), (2, 2, vmpfile.NONE)])
    values.update(overrides)
    return vmpfile.machine(1, **values)


@pytest.fixture
def sample_project(tmp_path):
    return vmpfile.write_project(tmp_path / "shop.vmp", [sample_machine()])
