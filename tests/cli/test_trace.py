"""--trace: every frame the tool exchanges with the machine, on standard error
as the link works, in the communication monitor's form."""

import json
import re

from conftest import PORT

# "   12.3 ms  TX  RV ReadVersion  @99RV071*<CR>  [retry 2 of 5]"
LINE = re.compile(r"^ *\d+\.\d ms  (?P<direction>TX|RX)  (?P<mnemonic>\S+) (?P<method>\S+)(?P<rest>.*)$")


def trace_lines(stderr):
    return [match.groupdict() for match in map(LINE.match, stderr.splitlines()) if match]


def fields(line):
    """The parts after the command: frame, result, round trip, note, as present."""
    return [part for part in line["rest"].split("  ") if part]


def test_each_request_and_its_answer_are_traced_and_the_results_stay_clean(cli, simulator):
    plain = cli("alarms", "--port", PORT, "--json")
    assert plain.returncode == 0, plain.stderr
    assert trace_lines(plain.stderr) == [], "nothing is traced unless asked"

    simulator.clear_frames()
    traced = cli("alarms", "--port", PORT, "--json", "--trace")
    assert traced.returncode == 0, traced.stderr
    assert json.loads(traced.stdout) == json.loads(plain.stdout), "the trace goes to standard error only"

    lines = trace_lines(traced.stderr)
    requests = [line for line in lines if line["direction"] == "TX"]
    # What the machine received, frame for frame, with the carriage return shown.
    assert [fields(line)[0] for line in requests] == [frame.replace("\r", "<CR>") for frame in simulator.frames()]
    assert "ES" in [line["mnemonic"] for line in requests]
    # Every request is followed by its answer, shown with its result and round trip.
    for request, answer in zip(lines[::2], lines[1::2]):
        assert (request["direction"], answer["direction"]) == ("TX", "RX")
        assert answer["mnemonic"] == request["mnemonic"]
        frame, result, round_trip, *note = fields(answer)
        assert frame.startswith("@") and frame.endswith("*<CR>")
        assert re.fullmatch(r"\d+\.\d ms", round_trip)
        if answer["mnemonic"] != "CE":  # the simulator does not know the availability query
            assert (result, note) == ("0 OK", [])


def test_a_silenced_answer_shows_as_a_time_out_and_its_retry(cli, simulator):
    simulator.control(cmd="faults", set={"silenceNext": 1, "onlyMnemonics": ["RT"]})
    result = cli("reset", "--port", PORT, "--trace")
    assert result.returncode == 0, result.stderr
    reset = [line for line in trace_lines(result.stderr) if line["mnemonic"] == "RT"]
    assert [(line["direction"], line["method"]) for line in reset] == [("TX", "ResetMixer"), ("RX", "ResetMixer")] * 2
    first_request, time_out, retry, answer = (fields(line) for line in reset)
    assert len(first_request) == 1, "the first request carries no note"
    assert time_out[0] == "102 no answer received!" and time_out[-1] == "[time-out]"
    assert retry[-1] == "[retry 2 of 5]" and retry[0] == first_request[0]
    assert answer[1] == "0 OK"
