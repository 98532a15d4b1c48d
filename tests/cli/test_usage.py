"""The command line itself: help, usage errors and their exit code 2."""

import pytest

COMMANDS = ["ports", "ports bind", "ports unbind", "project info", "project check", "project diff", "send", "compare", "receive", "temp-cycle", "status",
            "alarms", "start", "stop", "reset", "messages send", "messages receive", "firmware"]


def test_help_documents_every_command_and_the_exit_codes(cli):
    result = cli("--help")
    assert result.returncode == 0
    for command in COMMANDS:
        assert f"varenmix-cli {command}" in result.stdout
    for code in ("0  success", "1  a cycle failed", "2  the command line", "3  a file"):
        assert code in result.stdout


def test_command_help_shows_its_usage_and_options(cli):
    result = cli("send", "--help")
    assert result.returncode == 0
    assert "Usage: varenmix-cli send FILE.vmp" in result.stdout
    assert "--calibration" in result.stdout


def test_no_command_prints_the_help_on_stderr(cli):
    result = cli()
    assert result.returncode == 2
    assert "Commands:" in result.stderr


@pytest.mark.parametrize("arguments, sentence", [
    (["frobnicate"], "There is no command 'frobnicate'."),
    (["project"], "There is no command 'project'."),
    (["send"], "The command 'send' takes the arguments FILE.vmp."),
    (["project", "check", "a.vmp", "b.vmp"], "takes the arguments FILE.vmp"),
    (["ports", "--frob"], "There is no option --frob."),
    (["ports", "-x"], "There is no option -x."),
    (["ports", "--calibration"], "The command 'ports' has no option --calibration."),
    (["status", "--port"], "The option --port needs a value (N)."),
    (["status", "--port", "3", "--port", "4"], "The option --port is given twice."),
    (["stop", "--now=yes", "--port", "3"], "The option --now takes no value."),
    (["status", "--port", "0"], "The port number must be a whole number from 1 to 255."),
    (["status", "--port", "3", "--unit", "100"], "The unit address must be a whole number from 0 to 99."),
    (["status", "--port", "3", "--baud", "12345"], "The machine cannot talk at 12345 baud"),
    (["status", "--unit", "5"], "--unit and --baud belong to a port"),
    (["status"], "Name the machine with --project FILE [--machine ID] or with --port N [--unit U]."),
    (["status", "--machine", "1", "--port", "3"], "--machine ID chooses a machine of a project"),
    (["start", "256", "--port", "3"], "The machine cycle to start must be a number from 1 to 254"),
    (["start", "two", "--port", "3"], "The machine cycle to start must be a number from 1 to 254"),
])
def test_usage_errors_name_the_fault_and_end_with_2(cli, arguments, sentence):
    result = cli(*arguments)
    assert result.returncode == 2, result.stderr
    assert sentence in result.stderr
    assert result.stdout == ""


def test_project_and_port_together_are_refused(cli, sample_project):
    result = cli("status", "--project", sample_project, "--port", "3")
    assert result.returncode == 2
    assert "either by --project FILE or by --port N, not both" in result.stderr


@pytest.mark.parametrize("code, sentence", [
    ("", "Invalid value. Empty configuration code!"),
    ("X" * 17, "Invalid value. Configuration code has to be shorter than 16 characters!"),
])
def test_configuration_code_limits(cli, sample_project, code, sentence):
    result = cli("send", sample_project, "--config-code", code, "--demo")
    assert result.returncode == 2
    assert sentence in result.stderr


def test_a_machine_the_project_does_not_have(cli, tmp_path):
    import vmpfile
    from conftest import sample_machine
    two = vmpfile.write_project(tmp_path / "two.vmp", [sample_machine(), vmpfile.machine(2)])
    result = cli("send", two, "--demo")
    assert result.returncode == 2
    assert "has 2 machines: choose one with --machine ID." in result.stderr
    result = cli("send", two, "--machine", "7", "--demo")
    assert result.returncode == 2
    assert "has no machine with id 7." in result.stderr
