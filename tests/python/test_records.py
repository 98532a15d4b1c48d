"""Records, enumerations and result texts: what a script sees without a machine."""

import copy

import pytest

import Kovrin

RECORD_FIELDS = {
    "SequenceCMD": ["SeqValid", "SeqConstantTime", "SeqGlobalTime", "SeqAcceleration", "SeqForce",
                    "SeqTimeEnd", "Bit7", "Bit8"],
    "ProgramCMD": ["ProgValid", "ProgVelPwm", "ProgTimeSec", "ProgDirectionEnable", "ProgDirection",
                   "ProgVelPropH", "ProgJumpPrg", "ProgTimeExt", "ProgChangeSeq"],
    "Machine_Status": ["Cycling", "Repositioning", "Not_Stable", "Not_Emergency", "Door_Closed", "Clockwise",
                       "CountClockwise", "Plate_Closing", "Plate_Opening", "Simulating", "IsMixerBusy"],
    "PhisicalJ_In": ["J7", "J8", "J9", "J10", "J11", "J12", "J13", "J14", "J26", "J25", "NotPresent1",
                     "NotPresent2"],
    "PhisicalJ_Out": ["J23", "J22", "J24", "J21", "J20_Pin_1_3", "J20_Pin_2_4", "J19_Pin_4_5",
                      "BridgeH_Engine_Enabled", "BridgeH_Rotation_Enabled", "NotPresent1", "NotPresent2",
                      "NotPresent3"],
}


@pytest.mark.parametrize("name, fields", RECORD_FIELDS.items())
def test_flag_records_start_clear_and_compare_by_value(name, fields):
    record_class = getattr(Kovrin, name)
    record = record_class()
    assert all(getattr(record, field) is False for field in fields)
    other = copy.copy(record)
    assert other == record
    setattr(other, fields[-1], True)
    assert other != record and getattr(record, fields[-1]) is False
    assert repr(other).startswith(name + "(") and f"{fields[-1]}=True" in repr(other)


def test_alarm_record_has_the_21_alarms_and_the_summary_flag():
    alarms = Kovrin.Mixer_Alarms()
    assert alarms.RotationWarning is False and alarms.HasErrorWarning is False
    alarms.DoorOpen = True
    assert copy.deepcopy(alarms).DoorOpen


def test_options_record_carries_enumerations():
    options = Kovrin.Mixer_Options()
    assert options.MixerType == Kovrin.MIXER_TYPE.UNKNOWN_MIXER
    assert options.Fm_Speed == Kovrin.UNKNOWN_SPPED
    options.MixerType = Kovrin.DUNA
    options.FullKeyboard = True
    assert options.MixerType == Kovrin.MIXER_TYPE.DUNA and options.FullKeyboard
    Kovrin.Machine_Options()  # exists, without fields


@pytest.mark.parametrize("enumeration, name, value", [
    ("PROTOCOL_ERRORS", "PROT_OK", 0),
    ("PROTOCOL_ERRORS", "PROT_NUM_UNIT_ERROR", 50),
    ("PROTOCOL_ERRORS", "PROT_NO_REPONSE", 102),
    ("PROTOCOL_ERRORS", "COMM_PORT_ERROR", 300),
    ("MIXER_COMMAND", "READ_VERSION", 0),
    ("MIXER_COMMAND", "SET_SEQUENCE_OPTIONS", 25),
    ("MIXER_COMMAND", "RESET", 46),
    ("DISPLAY_LANGAUGE", "GERMAN", 3),
    ("DISPLAY_LANGAUGE", "JAPANESE", 11),
    ("MIXER_TYPE", "PELLIX", 2),
    ("FM_DOWN_SPEED", "BAUDRATE_115200", 3),
])
def test_enumerations_have_their_value_names(enumeration, name, value):
    assert int(getattr(getattr(Kovrin, enumeration), name)) == value
    assert getattr(Kovrin, name) == value


def test_command_rows_47_and_48_have_no_name():
    assert max(int(v) for v in Kovrin.MIXER_COMMAND.values) == 46
    assert len(Kovrin.MIXER_COMMAND.values) == 47


@pytest.mark.parametrize("code, text", [
    (-1, "Unkown error code."),
    (0, "No error."),
    (2, "Unkown command error."),
    (51, "Non-exixtent language."),
    (102, "No response by the mixer."),
    (201, "Reading from firmware file failed."),
    (Kovrin.NO_MODULE_LINK,
     "No link: make the object after MixerInit or PortInit (Quit or a new init ends its link)."),
])
def test_last_error_texts(code, text):
    error = Kovrin.LastError()
    error.SetErrorCode(code)
    assert error.GetError() == (code, text)
    assert error.BoolSuccess() == (code == 0)
    assert error.BoolError() == (code != 0)


def test_new_last_error_holds_minus_one():
    error = Kovrin.LastError()
    assert error.GetError()[0] == -1 and error.BoolError()
