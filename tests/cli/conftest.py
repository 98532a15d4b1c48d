"""Shared fixtures of the varenmix-cli tests.

Every test runs the tool as a process with its own configuration, state and
temporary folders, and, where it talks to a machine, its own mixer simulator
process on a pseudo-terminal linked as COM3 in a port folder of the test.
"""

import json
import os
import socket
import subprocess
import sys
import time
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).parent))
import vmpfile  # noqa: E402

PORT = 3


class Simulator:
    """A mixersim process and its JSON control socket."""

    def __init__(self, folder: Path, port: int = PORT):
        self.port = port
        self.port_dir = folder / "ports"
        self.control_path = folder / "control.sock"
        self.process = None

    def start(self, environment):
        executable = os.environ.get("MIXERSIM")
        if not executable:
            pytest.skip("MIXERSIM does not name the simulator")
        self.port_dir.mkdir(exist_ok=True)
        self.process = subprocess.Popen(
            [executable, "--port", str(self.port), "--dir", str(self.port_dir),
             "--control", str(self.control_path)],
            env=environment, stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE)
        link = self.port_dir / f"COM{self.port}"
        deadline = time.monotonic() + 10
        while not (link.exists() and self.control_path.exists()):
            if self.process.poll() is not None:
                raise RuntimeError("mixersim ended: " + self.process.stderr.read().decode(errors="replace"))
            if time.monotonic() > deadline:
                raise RuntimeError("mixersim did not come up")
            time.sleep(0.02)

    def stop(self):
        if self.process and self.process.poll() is None:
            self.process.terminate()
            try:
                self.process.wait(timeout=5)
            except subprocess.TimeoutExpired:
                self.process.kill()
                self.process.wait()
        if self.process:
            self.process.stderr.close()

    def control(self, **command):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
            connection.settimeout(5)
            connection.connect(str(self.control_path))
            connection.sendall((json.dumps(command) + "\n").encode())
            answer = b""
            while not answer.endswith(b"\n"):
                chunk = connection.recv(65536)
                if not chunk:
                    break
                answer += chunk
        reply = json.loads(answer)
        assert reply.get("ok"), f"simulator refused {command}: {reply}"
        return reply

    def state(self):
        return self.control(cmd="get")["state"]

    def set_state(self, state):
        self.control(cmd="set", state=state)

    def frames(self):
        return self.control(cmd="frames")["frames"]

    def clear_frames(self):
        self.control(cmd="clearFrames")


class Cli:
    """Runs varenmix-cli with the test's environment."""

    def __init__(self, environment):
        self.environment = environment

    def __call__(self, *arguments, timeout=120):
        executable = os.environ.get("VARENMIX_CLI")
        if not executable:
            pytest.skip("VARENMIX_CLI does not name the tool")
        return subprocess.run([executable, *map(str, arguments)], env=self.environment,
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
