"""project info and project check print exactly what they always printed.

Scripts compare reports as text, so the reports are held to the bytes the
tool wrote before it streamed them: the expected outputs beside the projects
in fixtures/reports were written by that earlier tool.
"""

import os
import shutil
import subprocess
from pathlib import Path

import pytest

FIXTURES = Path(__file__).parent / "fixtures" / "reports"
PROJECTS = {
    "sample": FIXTURES / "sample.vmp",
    "machine_v3": Path(__file__).parent.parent / "model" / "fixtures" / "machine_v3.vmp",
}


@pytest.mark.parametrize("project", sorted(PROJECTS))
@pytest.mark.parametrize("command, option, suffix", [
    ("info", "--json", "json"), ("info", None, "txt"), ("check", "--json", "json"), ("check", None, "txt")])
def test_reports_are_byte_for_byte_the_earlier_ones(environment, tmp_path, project, command, option, suffix):
    executable = os.environ.get("VARENMIX_CLI")
    if not executable:
        pytest.skip("VARENMIX_CLI does not name the tool")
    # The report names the file as it was given: the earlier tool was given
    # the bare file name.
    name = f"{project}.vmp"
    shutil.copy(PROJECTS[project], tmp_path / name)
    arguments = [executable, "project", command, name] + ([option] if option else [])
    result = subprocess.run(arguments, cwd=tmp_path, env=environment, stdin=subprocess.DEVNULL,
                            capture_output=True, timeout=120)
    assert result.returncode == 0, result.stderr
    assert result.stdout == (FIXTURES / f"{project}.{command}.{suffix}").read_bytes()
