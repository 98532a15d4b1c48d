"""The convenience classes against the simulated mixer."""

import pytest

import Kovrin

from conftest import PORT

DOOR_OPEN_LINE = "Impossibità di eseguire il ciclo a causa della porta aperta.\n"
SPEED_ERROR_LINE = "Allarme di velocità. Velocità non raggiungibile.\n"


def refuse(simulator, mnemonic, code=Kovrin.PROT_VALUE_ERROR):
    """Makes the machine refuse every `mnemonic` command with `code`."""
    simulator.control(cmd="faults", set={"resultCodes": {mnemonic: {"code": code, "count": -1}}})


def sent(simulator, mnemonic):
    return mnemonic in simulator.mnemonics()


# --- GeneralMessages -----------------------------------------------------------

def test_general_message_set_writes_all_four_and_reads_back(linked):
    messages = Kovrin.GeneralMessages()
    assert messages.Set(2, "Perché 20°C €")
    assert linked.mnemonics().count("SG") == 4
    fresh = Kovrin.GeneralMessages()
    assert fresh.Get(2) == (True, "Perché 20°C €   ")
    assert fresh.Get(0) == (True, "Undefined       ")
    assert fresh.GetError() == (0, "No error.")


@pytest.mark.parametrize("index, text", [
    (0, "x" * 25),        # longer than the kept buffer
    (0, "é" * 17),        # fits the buffer, not the display
    (1, "snowman \u2603"),  # no character of the machine for it
    (4, "HELLO"),         # there are four messages
    (-1, "HELLO"),
])
def test_general_message_set_refuses_what_the_machine_would_not_show(linked, index, text):
    messages = Kovrin.GeneralMessages()
    assert messages.Set(index, text) is False
    assert messages.GetError()[0] == Kovrin.PROT_PARAMETER_ERROR
    assert not sent(linked, "SG")


def test_general_message_set_without_text_is_false(linked):
    assert Kovrin.GeneralMessages().Set(0, None) is False
    assert linked.frames() == []


def test_general_message_get_of_a_fifth_message_asks_nothing(linked):
    messages = Kovrin.GeneralMessages()
    assert messages.Get(4) == (False, "")
    assert messages.GetError()[0] == Kovrin.PROT_PARAMETER_ERROR
    assert linked.frames() == []


def test_general_message_read_stops_at_the_first_failure(linked):
    linked.control(cmd="faults", set={"resultCodes": {"RG": {"code": 4, "count": -1}}})
    messages = Kovrin.GeneralMessages()
    assert messages.Read() is False
    assert messages.GetError() == (Kovrin.PROT_FORMAT_ERROR, "Frame formatting error.")
    assert set(frame[6] for frame in linked.frames() if frame[3:5] == "RG") == {"0"}


# --- Alarms --------------------------------------------------------------------

def test_alarm_texts_come_in_field_order(linked):
    linked.set_bit("alarms", 16)   # SpeedError
    linked.set_bit("alarms", 1)    # DoorOpen
    alarms = Kovrin.Alarms()
    assert alarms.GetNum() == 0    # nothing read yet
    assert alarms.GetString() == (True, DOOR_OPEN_LINE + SPEED_ERROR_LINE)
    assert alarms.GetNum() == 2


def test_alarm_text_uses_the_typographic_apostrophe(linked):
    linked.set_bit("alarms", 0)
    ok, text = Kovrin.Alarms().GetString()
    assert ok and text == "Pulsante d\u2019emergenza premuto.\n"


def test_alarm_string_of_a_failed_read_is_not_success(linked):
    linked.set_bit("alarms", 1)
    refuse(linked, "ES")
    alarms = Kovrin.Alarms()
    assert alarms.GetString() == (False, "")
    assert alarms.GetError() == (Kovrin.PROT_VALUE_ERROR, "Unexpected value for this field.")


def test_no_alarm_gives_an_empty_text(linked):
    assert Kovrin.Alarms().GetString() == (True, "")


# --- Status ----------------------------------------------------------------------

def test_new_status_is_safe_and_closed():
    status = Kovrin.Status()
    assert (status.IsEmergency(), status.IsDoorClosed()) == (False, True)


def test_emergency_is_reported_only_from_a_successful_read(linked):
    linked.set_bit("status", 3, on=False)   # Not_Emergency cleared: emergency
    status = Kovrin.Status()
    assert status.Read()
    assert status.IsEmergency() and status.IsDoorClosed() and status.IsStableState()
    refuse(linked, "MS")
    assert status.Read() is False
    assert status.GetError()[0] == Kovrin.PROT_VALUE_ERROR
    flags = [status.IsCycling(), status.IsRepositioning(), status.IsStableState(), status.IsEmergency(),
             status.IsDoorClosed(), status.IsClamping(), status.IsDeclamping()]
    assert flags == [False] * 7


def test_status_read_stops_at_the_first_failure(linked):
    refuse(linked, "RI")
    assert Kovrin.Status().Read() is False
    assert linked.mnemonics()[-1] == "RI"
    assert not sent(linked, "RR")


# --- Sequence ----------------------------------------------------------------------

def stored_cycle(number=5, speed=120, agitation=600, acceleration=3, force=40, message1="Primo", message2="Secondo"):
    options = Kovrin.SequenceCMD()
    options.SeqValid = True
    options.SeqForce = True
    sequence = Kovrin.Sequence()
    assert sequence.Set(speed, agitation, acceleration, force, message1, message2, options)
    assert sequence.Write(number), sequence.GetError()
    return options


def test_sequence_write_and_read_back(linked):
    options = stored_cycle()
    sequence = Kovrin.Sequence()
    assert sequence.Read(5), sequence.GetError()
    assert sequence.Get() == (5, 120, 600, 3, 40, "Primo" + " " * 11, "Secondo" + " " * 9, options)
    assert Kovrin.Sequence().Read(77) is False  # no such cycle on the machine


def test_sequence_set_refuses_a_message_over_24_characters(linked):
    sequence = Kovrin.Sequence()
    before = sequence.Get()
    assert sequence.Set(1, 2, 3, 4, "ok", "x" * 25, Kovrin.SequenceCMD()) is False
    assert sequence.GetError()[0] == Kovrin.PROT_PARAMETER_ERROR
    assert sequence.Get() == before
    assert before[5:7] == ("Undefined", "Undefined")


@pytest.mark.parametrize("immediate, mnemonic", [(False, "AS"), (True, "AT")])
def test_sequence_stop(linked, immediate, mnemonic):
    stored_cycle(number=1)
    sequence = Kovrin.Sequence()
    assert sequence.Start(1), sequence.GetError()
    linked.clear_frames()
    sequence.Stop(immediate)
    assert linked.mnemonics() == [mnemonic]


def test_running_cycle_as_the_status_sees_it(linked):
    stored_cycle(number=2, speed=50, agitation=5000)
    phase = Kovrin.Program()
    options = Kovrin.ProgramCMD()
    options.ProgValid = options.ProgVelPwm = options.ProgTimeSec = options.ProgDirection = True
    phase.Set(40, 4000, options)
    assert phase.Write(2, 0), phase.GetError()
    assert Kovrin.Sequence().Start(2)
    linked.control(cmd="tick", count=5)
    status = Kovrin.Status()
    assert status.Read(), status.GetError()
    assert status.IsCycling()
    cycle, phase_number, _, speed = status.SeqInExecution()
    assert (cycle, phase_number) == (2, 0)
    assert speed < 0  # counter-clockwise phase


# --- Program -----------------------------------------------------------------------

def test_program_write_read_and_options_only(linked):
    stored_cycle(number=4)
    options = Kovrin.ProgramCMD()
    options.ProgValid = options.ProgVelPwm = True
    phase = Kovrin.Program()
    phase.Set(90, 300, options)
    assert phase.Write(4, 1), phase.GetError()
    back = Kovrin.Program()
    assert back.Read(4, 1)
    assert back.Get() == (1, 90, 300, options)
    options.ProgJumpPrg = True
    back.Set(0, 0, options)       # only the options go out
    assert back.WriteOptions(4, 1)
    assert back.Read(4, 1)
    assert back.Get() == (1, 90, 300, options)


# --- Settings ----------------------------------------------------------------------

def with_script_link(simulator, action):
    """Runs action(link) on a script's own link before the module takes the line."""
    link = Kovrin.CMixerCommand()
    assert link.OpenCommunication(PORT)
    action(link)
    link.CloseCommunication()


def test_clamping_force_lines(simulator, tables):
    def program_lines(link):
        for line, values in ((0, (1, 2, 3, 4)), (1, (10, 20, 30, 40)), (4, (100, 200, 300, 400))):
            assert link.SetLine(line, *values) == Kovrin.PROT_OK
    with_script_link(simulator, program_lines)
    assert Kovrin.PortInit(PORT, tables)
    assert Kovrin.Settings().GetClampingForce() == (
        True, [0, 1, 4], [1, 10, 100], [2, 20, 200], [3, 30, 300], [4, 40, 400])


def test_failed_settings_reads_give_zeros(linked):
    refuse(linked, "RL", Kovrin.PROT_NUM_ROW_ERROR)
    settings = Kovrin.Settings()
    assert settings.GetClampingForce() == (False, [0, 1, 4], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0])
    assert settings.GetError() == (Kovrin.PROT_NUM_ROW_ERROR, "Non-exixtent row.")
    refuse(linked, "RV")
    assert settings.GetVersion() == (False, 0, 0, 0, "", 0, 0, 0)


def test_settings_version_options_and_pins(simulator, tables):
    options = Kovrin.Mixer_Options()
    options.FullKeyboard = True
    with_script_link(simulator, lambda link: link.SetOptionMachine(options, Kovrin.GERMAN, 5))
    simulator.set_bit("inputs", 0)
    simulator.set_bit("outputs", 8)
    assert Kovrin.PortInit(PORT, tables)
    settings = Kovrin.Settings()
    ok, v1, v2, v3, letter, v4, v5, library = settings.GetVersion()
    assert ok and isinstance(letter, str) and len(letter) == 1 and library == 1
    ok, read_options, language, decimal = settings.GetOptions()
    assert ok and read_options.FullKeyboard and language == Kovrin.GERMAN and decimal == 5
    ok, *readings, inputs, outputs = settings.GetSettings()
    assert ok and len(readings) == 5 and inputs.J7 and not inputs.J8 and outputs.BridgeH_Rotation_Enabled
    ok, *values = settings.GetExtraSettings()
    assert ok and len(values) == 8
