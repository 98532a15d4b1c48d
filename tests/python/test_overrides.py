"""A script's subclass redefines methods; the module uses them, also from its own methods."""

import Kovrin


class CountingMessages(Kovrin.GeneralMessages):
    def __init__(self):
        super().__init__()
        self.reads = 0
        self.writes = 0

    def Read(self):
        self.reads += 1
        return Kovrin.GeneralMessages.Read(self)

    def Write(self):
        self.writes += 1
        return False  # the script decides nothing goes out


def test_get_and_set_go_through_the_scripts_read_and_write(linked):
    messages = CountingMessages()
    assert messages.Get(1) == (True, " " * 16)  # the simulator's messages start blank
    assert messages.reads == 1
    assert messages.Set(1, "HELLO") is False
    assert messages.writes == 1
    assert "SG" not in linked.mnemonics()


class ScriptedSettings(Kovrin.Settings):
    def ReadClampingForce(self):
        self.asked = True
        return None  # any false value


def test_a_get_method_follows_the_scripts_read(linked):
    settings = ScriptedSettings()
    assert settings.GetClampingForce()[0] is False
    assert settings.asked
    assert linked.frames() == []


class OfflineAlarms(Kovrin.Alarms):
    def Read(self):
        return True  # keeps whatever the record holds: nothing


def test_alarm_string_reads_through_the_scripts_read(linked):
    linked.set_bit("alarms", 1)
    assert OfflineAlarms().GetString() == (True, "")
    assert linked.frames() == []


class RaisingAlarms(Kovrin.Alarms):
    def Read(self):
        raise RuntimeError("no machine today")


def test_an_exception_in_the_scripts_method_reaches_the_script(linked):
    try:
        RaisingAlarms().GetString()
    except RuntimeError as error:
        assert "no machine today" in str(error)
    else:
        raise AssertionError("the exception was swallowed")


class LoggedStatus(Kovrin.Status):
    def IsEmergency(self):
        return "scripted"


class ScriptedSequence(Kovrin.Sequence):
    def Stop(self, immediate):
        return ("stopped", immediate)


def test_every_class_can_be_subclassed(linked):
    assert LoggedStatus().IsEmergency() == "scripted"
    assert ScriptedSequence().Stop(True) == ("stopped", True)
    assert linked.frames() == []
    for base in (Kovrin.LastError, Kovrin.Program, Kovrin.Settings):
        subclass = type("Scripted" + base.__name__, (base,), {})
        assert isinstance(subclass(), base)
