"""Shared fixtures of the Kovrin module tests.

Each test that talks to a machine gets its own mixer simulator process on a
pseudo-terminal, linked as COM3 in a temporary port folder, and its own
table directory. Nothing is written outside the test's temporary folder.
"""

import atexit
import json
import os
import shutil
import socket
import subprocess
import tempfile
import time
from pathlib import Path

import pytest

# Everything the library or the tables would put in the user's folders goes
# to a folder of this test run, before the module is loaded.
_RUN_DIR = Path(tempfile.mkdtemp(prefix="kovrin-tests-"))
atexit.register(shutil.rmtree, _RUN_DIR, ignore_errors=True)
for variable, folder in (("LOCALDIR", "local"), ("MIXLOGDIR", "log"), ("XDG_CONFIG_HOME", "config"),
                         ("XDG_DATA_HOME", "data"), ("XDG_STATE_HOME", "state"),
                         ("XDG_RUNTIME_DIR", "runtime")):
    os.environ[variable] = str(_RUN_DIR / folder)
    (_RUN_DIR / folder).mkdir()
for variable in ("MIXDEBUG", "MIXLOG", "WAITFW", "MIXTRACE"):
    os.environ.pop(variable, None)

import Kovrin  # noqa: E402  (the environment above must come first)

PORT = 3


class Simulator:
    """A mixersim process and its JSON control socket."""

    def __init__(self, folder: Path, port: int = PORT):
        self.folder = folder
        self.port = port
        self.port_dir = folder / "ports"
        self.control_path = folder / "control.sock"
        self.state_path = folder / "state.json"
        self.process = None

    def start(self):
        executable = os.environ.get("MIXERSIM")
        if not executable:
            pytest.skip("MIXERSIM does not name the simulator")
        self.port_dir.mkdir(exist_ok=True)
        environment = dict(os.environ, MIXPORTDIR=str(self.port_dir))
        self.process = subprocess.Popen(
            [executable, "--port", str(self.port), "--control", str(self.control_path)],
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
        """Sends one control command and returns its answer; fails the test when refused."""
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

    def frames(self):
        return self.control(cmd="frames")["frames"]

    def mnemonics(self):
        """The mnemonic of every request frame received, in order."""
        return [frame[3:5] for frame in self.frames()]

    def clear_frames(self):
        self.control(cmd="clearFrames")

    def set_bit(self, word, bit, on=True):
        self.control(cmd="bit", word=word, bit=bit, on=on)

    def state(self):
        return self.control(cmd="get")["state"]


@pytest.fixture
def simulator(tmp_path, monkeypatch):
    """A running simulated mixer on COM3; the module's ports resolve through its folder."""
    sim = Simulator(tmp_path)
    monkeypatch.setenv("MIXPORTDIR", str(sim.port_dir))
    sim.start()
    yield sim
    Kovrin.Quit()  # frees the line before the machine goes away
    sim.stop()


@pytest.fixture
def tables(tmp_path):
    """An empty table directory for the module database."""
    folder = tmp_path / "tables"
    return str(folder)


@pytest.fixture
def linked(simulator, tables):
    """The module link open on the simulator, with its own table directory."""
    assert Kovrin.PortInit(simulator.port, tables)
    simulator.clear_frames()
    return simulator


@pytest.fixture(autouse=True)
def no_module_link_left():
    """Every test starts and ends without a module link."""
    Kovrin.Quit()
    yield
    Kovrin.Quit()
