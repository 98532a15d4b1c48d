"""The protocol class as a script uses it on a link of its own."""

import pytest

import Kovrin

from conftest import PORT


@pytest.fixture
def link(simulator):
    own = Kovrin.CMixerCommand()
    assert own.OpenCommunication(PORT)
    simulator.clear_frames()
    yield own
    own.CloseCommunication()


def data_parts(simulator, mnemonic):
    """Data parts of the request frames with this mnemonic: between "@uuMM0" and the checksum."""
    return [frame[6:-4] for frame in simulator.frames() if frame[3:5] == mnemonic]


def test_open_communication_defaults(simulator):
    link = Kovrin.CMixerCommand()
    assert link.GetCommParam()[0] is False
    assert link.OpenCommunication(PORT)
    assert link.GetCommParam() == (True, 99, f"COM{PORT}", 19200, 0, 8, 0, 0, 5, 120, 100, 20)
    assert link.SetCommunication(9600, 0, 8, 0, 0, 10, 20, 30, 2)
    assert link.GetCommParam() == (True, 99, f"COM{PORT}", 9600, 0, 8, 0, 0, 2, 10, 20, 30)
    link.CloseCommunication()
    assert link.ReadVersion()[0] == Kovrin.PROT_NO_REPONSE


def test_open_communication_takes_keywords(simulator):
    link = Kovrin.CMixerCommand()
    assert link.OpenCommunication(PORT, attempts=2, baudRate=38400)
    ok, _, _, baud, *_, attempts, multiplier, constant, interval = link.GetCommParam()
    assert (ok, baud, attempts, multiplier, constant, interval) == (True, 38400, 2, 120, 100, 20)


def test_absurd_attempt_counts_are_refused_and_change_nothing(simulator):
    link = Kovrin.CMixerCommand()
    assert not link.OpenCommunication(PORT, attempts=101)
    assert link.GetCommParam()[0] is False
    assert link.OpenCommunication(PORT, attempts=100)
    assert not link.SetCommunication(19200, 0, 8, 0, 0, 120, 100, 20, 1000000)
    assert link.GetCommParam()[8] == 100
    link.CloseCommunication()


def test_records_are_returned_and_filled(link, simulator):
    simulator.set_bit("status", 0)
    status = Kovrin.Machine_Status()
    assert link.ReadStatusMachine(status) == Kovrin.PROT_OK
    assert status.Cycling and status.Not_Emergency and status.Door_Closed
    simulator.set_bit("alarms", 20)
    alarms = Kovrin.Mixer_Alarms()
    assert link.ReadStatusError(alarms) == Kovrin.PROT_OK
    assert alarms.RotationWarning and alarms.HasErrorWarning and not alarms.DoorOpen
    result, *version = link.ReadVersion()
    assert result == Kovrin.PROT_OK and len(version) == 6 and isinstance(version[3], str)


def test_set_sequence_and_set_program_keep_the_machines_options_without_a_record(link, simulator):
    options = Kovrin.SequenceCMD()
    options.SeqValid = True
    assert link.SetSequence(3, 10, 2, 300, 50, options) == Kovrin.PROT_OK
    assert link.SetSequence(3, 10, 2, 300, 50) == Kovrin.PROT_OK
    assert data_parts(simulator, "SS") == ["03010A02012C0032", "03##0A02012C0032"]
    assert link.ReadSequence(3) == (Kovrin.PROT_OK, 10, 2, 300, 50, options)
    assert link.SetProgram(3, 1, 10, 300) == Kovrin.PROT_OK
    assert data_parts(simulator, "SP") == ["031####0A012C"]


def test_keys_go_as_lists(link, simulator):
    assert link.SetKey(4, 1, 3, [7, 8, 9]) == Kovrin.PROT_OK
    assert link.ReadKey(4) == (Kovrin.PROT_OK, 1, 3, [7, 8, 9])
    assert link.SetKey(4, 1, 2, (5, 6, 99)) == Kovrin.PROT_OK  # only count values go out
    assert link.ReadKey(4) == (Kovrin.PROT_OK, 1, 2, [5, 6])
    simulator.clear_frames()
    assert link.SetKey(4, 1, 3, [1, 2]) == Kovrin.PROT_PARAMETER_ERROR  # fewer values than count
    assert link.SetKey(4, 1, 1, [256]) == Kovrin.PROT_PARAMETER_ERROR
    assert simulator.frames() == []


def test_texts_travel_in_the_machines_code_page(link, simulator):
    assert link.SetTranslatedMessage(10, "Caffè à 2€") == Kovrin.PROT_OK
    assert data_parts(simulator, "Sm") == ["0A0ACaff\xe8 \xe0 2\x80"]
    assert link.ReadTranslatedMessage(10) == (Kovrin.PROT_OK, "Caffè à 2€")
    assert link.SetGeneralMessage(1, "Ciao ☃") == Kovrin.PROT_PARAMETER_ERROR
    assert link.SetGeneralMessage(1, "Ciao «mondo»") == Kovrin.PROT_OK
    assert link.ReadGeneralMessage(1) == (Kovrin.PROT_OK, "Ciao «mondo»    ")
