"""make-sample-project: the demonstration project's writer as a command line."""

import os
import subprocess

import pytest


@pytest.fixture
def make_sample(environment, tmp_path):
    executable = os.environ.get("MAKE_SAMPLE_PROJECT")
    if not executable:
        pytest.skip("MAKE_SAMPLE_PROJECT does not name the tool")
    work = tmp_path / "work"
    work.mkdir()

    def run(*arguments):
        return subprocess.run([executable, *arguments], env=environment, cwd=work, stdin=subprocess.DEVNULL,
                              capture_output=True, text=True, timeout=60)
    run.folder = work
    return run


@pytest.mark.parametrize("flag", ["--help", "-h"])
def test_help_prints_the_usage_and_writes_nothing(make_sample, flag):
    result = make_sample(flag)
    assert result.returncode == 0, result.stderr
    assert result.stdout.startswith("Usage: make-sample-project FILE.vmp [PORT]")
    assert os.listdir(make_sample.folder) == []


@pytest.mark.parametrize("arguments, sentence", [
    (["--frob", "x.vmp"], "there is no option --frob."),
    (["x.vmp", "-v"], "there is no option -v."),
    ([], "name the project file to write."),
    (["x.vmp", "0"], "the port must be a number from 1 to 255, not 0."),
    (["x.vmp", "3", "4"], "too many arguments."),
])
def test_a_wrong_command_line_writes_nothing_and_ends_with_2(make_sample, arguments, sentence):
    result = make_sample(*arguments)
    assert result.returncode == 2
    assert result.stderr.startswith("make-sample-project: " + sentence)
    assert "Usage: make-sample-project" in result.stderr
    assert os.listdir(make_sample.folder) == []


def test_the_written_sample_passes_the_tools_check(make_sample, cli):
    assert make_sample("--", "-sample.vmp", "7").returncode == 0
    result, check = cli.json("project", "check", make_sample.folder / "-sample.vmp")
    assert result.returncode == 0, result.stderr
    assert check["valid"] is True and check["cycles"] > 0
