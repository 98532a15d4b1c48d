"""Shared fixtures of the Kovrin module tests.

Each test that talks to a machine gets its own mixer simulator process on a
pseudo-terminal, linked as COM3 in a temporary port folder, and its own
table directory. Nothing is written outside the test's temporary folder.
"""

import atexit
import os
import shutil
import sys
import tempfile
from pathlib import Path

import pytest

sys.path.insert(0, str(Path(__file__).parent.parent))
from mixersim_process import PORT, Simulator  # noqa: E402,F401  (test modules import PORT from here)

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

@pytest.fixture
def simulator(tmp_path, monkeypatch):
    """A running simulated mixer on COM3; the module's ports resolve through its folder."""
    sim = Simulator(tmp_path)
    monkeypatch.setenv("MIXPORTDIR", str(sim.port_dir))
    sim.start(dict(os.environ))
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
