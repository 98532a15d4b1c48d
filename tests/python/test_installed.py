"""The installed module imports on its own, without the build tree."""

import os
import subprocess
import sys
from pathlib import Path

import pytest


@pytest.fixture
def install_manifest():
    """`cmake --install` writes its list of installed files into the build
    tree, which the build and everything else in it share: whatever was there
    is put back however the test ends."""
    manifest = Path(os.environ["KOVRIN_BUILD_DIR"]) / "install_manifest.txt"
    before = manifest.read_bytes() if manifest.exists() else None
    try:
        yield
    finally:
        if before is None:
            manifest.unlink(missing_ok=True)
        else:
            manifest.write_bytes(before)


@pytest.mark.usefixtures("install_manifest")
def test_import_from_the_installed_location(tmp_path):
    prefix = tmp_path / "prefix"
    installed = subprocess.run([os.environ["CMAKE_COMMAND"], "--install", os.environ["KOVRIN_BUILD_DIR"],
                                "--prefix", str(prefix)], capture_output=True, text=True)
    assert installed.returncode == 0, installed.stdout + installed.stderr
    package_dir = prefix / os.environ["KOVRIN_PYTHON_INSTALL_DIR"]
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("PYTHONPATH", "LD_LIBRARY_PATH")}
    environment["PYTHONPATH"] = str(package_dir)
    shown = subprocess.run(
        [sys.executable, "-c", "import Kovrin; print(Kovrin.__file__); print(Kovrin.CMixerCommand().ReadDLLVersion())"],
        env=environment, capture_output=True, text=True)
    assert shown.returncode == 0, shown.stderr
    module_file, version = shown.stdout.split()
    assert module_file == str(package_dir / "Kovrin.so")
    assert version == "1"
