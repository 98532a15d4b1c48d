"""The module link: MixerInit, PortInit, Quit, and objects whose link is gone."""

import os
import subprocess

import pytest

import Kovrin

from conftest import PORT


def add_machine(tables, machine_id, port, baud=19200, parity="N", data_bits=8, stop_bits=0):
    subprocess.run([os.environ["KOVRIN_ADD_MACHINE"], tables, str(machine_id), str(port), str(baud), parity,
                    str(data_bits), str(stop_bits)], check=True)


def test_port_init_opens_the_port_and_quit_frees_it(simulator, tables):
    assert Kovrin.PortInit(PORT, tables)
    status = Kovrin.Status()
    assert status.Read(), status.GetError()
    # The port is held exclusively until Quit.
    assert not Kovrin.CMixerCommand().OpenCommunication(PORT)
    assert Kovrin.Quit() is True
    assert Kovrin.Quit() is True  # nothing left to drop
    link = Kovrin.CMixerCommand()
    assert link.OpenCommunication(PORT)


def test_port_init_without_a_machine_fails(simulator, tables):
    assert not Kovrin.PortInit(PORT + 1, tables)


@pytest.mark.parametrize("parity", ["N", "n", "0"])
def test_mixer_init_opens_the_machine_of_the_table(simulator, tables, parity):
    add_machine(tables, 12, PORT, 19200, parity)
    assert Kovrin.MixerInit(12, tables)
    settings = Kovrin.Settings()
    ok, *_ = settings.GetVersion()
    assert ok, settings.GetError()
    # The machine's unit address is not applied: the module talks to unit 99.
    assert all(frame.startswith("@99") for frame in simulator.frames())


def test_mixer_init_without_a_folder_uses_the_users_tables(simulator):
    add_machine(os.path.join(os.environ["LOCALDIR"], "mixer"), 40, PORT)
    assert Kovrin.MixerInit(40)
    assert Kovrin.Status().Read()


def test_mixer_init_with_an_unknown_machine_keeps_a_portless_link(simulator, tables):
    add_machine(tables, 12, PORT)
    assert not Kovrin.MixerInit(13, tables)
    messages = Kovrin.GeneralMessages()
    assert not messages.Read()
    assert messages.GetError() == (Kovrin.PROT_NO_REPONSE, "No response by the mixer.")


def test_mixer_init_refuses_a_parity_letter_it_does_not_know(simulator, tables):
    add_machine(tables, 12, PORT, parity="X")
    assert not Kovrin.MixerInit(12, tables)


def make_every_linked_object():
    return [Kovrin.GeneralMessages(), Kovrin.Alarms(), Kovrin.Status(), Kovrin.Settings(), Kovrin.Program(),
            Kovrin.Sequence()]


COMMANDS = [
    lambda o: o.Read(),                      # GeneralMessages
    lambda o: o.Read(),                      # Alarms
    lambda o: o.Read(),                      # Status
    lambda o: o.ReadVersion(),               # Settings
    lambda o: o.DbRead(1) or o.Read(1, 0),   # Program
    lambda o: o.Stop(False) or o.DbWriteByID(1, 1),  # Sequence
]


def assert_refused(objects, simulator):
    simulator.clear_frames()
    for command, obj in zip(COMMANDS, objects):
        assert command(obj) is False
        code, text = obj.GetError()
        assert code == Kovrin.NO_MODULE_LINK and "MixerInit" in text
    assert simulator.frames() == []


def test_objects_made_before_any_init_refuse(simulator, tables):
    objects = make_every_linked_object()
    assert Kovrin.PortInit(PORT, tables)
    assert_refused(objects, simulator)
    assert Kovrin.Status().Read()  # a new object works


def test_objects_refuse_after_quit_and_after_a_new_init(simulator, tables):
    assert Kovrin.PortInit(PORT, tables)
    objects = make_every_linked_object()
    assert objects[2].Read()
    Kovrin.Quit()
    assert_refused(objects, simulator)
    assert Kovrin.PortInit(PORT, tables)
    assert_refused(objects, simulator)


def test_a_script_link_is_independent_of_the_module_link(simulator, tables):
    link = Kovrin.CMixerCommand()
    assert link.OpenCommunication(PORT)
    assert link.ReadVersion()[0] == Kovrin.PROT_OK
    # The module cannot open the line the script holds, and dropping the
    # module link leaves the script's link alone.
    assert not Kovrin.PortInit(PORT, tables)
    Kovrin.Quit()
    assert link.ReadVersion()[0] == Kovrin.PROT_OK
