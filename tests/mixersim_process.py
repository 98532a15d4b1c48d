"""The mixer simulator as a process, for the pytest suites that meet it the
way a script or a tool meets a real machine: over a pseudo-terminal linked as
COMn in a port folder of the test, with the JSON control socket beside it.
"""

import json
import os
import socket
import subprocess
import time
from pathlib import Path

import pytest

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
        # A client that came before the port link and the control socket
        # exist would find no machine. The socket's file is there once bound,
        # a moment before the simulator listens on it: it is tried.
        link = self.port_dir / f"COM{self.port}"
        deadline = time.monotonic() + 20
        while not (link.exists() and self._listening()):
            if self.process.poll() is not None:
                raise RuntimeError("mixersim ended: " + self.process.stderr.read().decode(errors="replace"))
            if time.monotonic() > deadline:
                raise RuntimeError("mixersim did not come up")
            time.sleep(0.02)

    def _listening(self):
        with socket.socket(socket.AF_UNIX, socket.SOCK_STREAM) as connection:
            try:
                connection.connect(str(self.control_path))
            except (FileNotFoundError, ConnectionRefusedError):
                return False
        return True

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

    def state(self):
        return self.control(cmd="get")["state"]

    def set_state(self, state):
        self.control(cmd="set", state=state)

    def set_bit(self, word, bit, on=True):
        self.control(cmd="bit", word=word, bit=bit, on=on)

    def frames(self):
        return self.control(cmd="frames")["frames"]

    def mnemonics(self):
        """The mnemonic of every request frame received, in order."""
        return [frame[3:5] for frame in self.frames()]

    def clear_frames(self):
        self.control(cmd="clearFrames")
