"""Program and Sequence against the local tables of the module database."""

import Kovrin


def phase_options(*names):
    options = Kovrin.ProgramCMD()
    for name in names:
        setattr(options, name, True)
    return options


def test_phase_records_by_position(linked):
    phase = Kovrin.Program()
    phase.Set(77, 1234, phase_options("ProgValid", "ProgDirection", "ProgChangeSeq", "ProgJumpPrg"))
    assert not phase.DbWrite(2, 1, 2, 3)  # a table has no gaps
    assert phase.DbWrite(1, 1, 2, 3)
    assert phase.Get()[0] == 3            # the phase number follows the record

    back = Kovrin.Program()
    back.Set(0, 0, phase_options("ProgDirectionEnable", "ProgTimeExt"))
    assert back.DbRead(1)
    number, speed, time, options = back.Get()
    assert (number, speed, time) == (3, 77, 1234)
    # The two flags without a column keep what the object held.
    assert options == phase_options("ProgValid", "ProgDirection", "ProgChangeSeq", "ProgJumpPrg",
                                    "ProgDirectionEnable", "ProgTimeExt")
    for missing in (0, 2, -1):
        assert not back.DbRead(missing)
    assert back.Get()[0] == 3


def test_phase_records_by_key(linked):
    phase = Kovrin.Program()
    phase.Set(10, 20, phase_options("ProgValid", "ProgVelPwm", "ProgTimeSec", "ProgVelPropH"))
    assert phase.DbWriteByID(5, 6, 1)      # a new key is added
    phase.Set(11, 65535, phase_options("ProgValid"))
    assert phase.DbWriteByID(5, 6, 1)      # the same key is updated
    assert phase.DbWriteByID(5, 6, 2)
    assert not phase.DbWriteByID(5, 6, 0)  # keys are made of positive ids
    assert not Kovrin.Program().DbRead(3)

    back = Kovrin.Program()
    assert back.DbReadByID(5, 6, 1)
    assert back.Get() == (1, 11, 65535, phase_options("ProgValid"))
    assert not back.DbReadByID(5, 7, 1)


def test_cycle_records_keep_texts_and_numbers(linked):
    options = Kovrin.SequenceCMD()
    options.SeqValid = options.SeqConstantTime = options.SeqGlobalTime = True
    options.SeqAcceleration = options.SeqForce = options.SeqTimeEnd = True
    cycle = Kovrin.Sequence()
    assert cycle.Set(255, 65535, 200, 9999, "Perché più € – 24 segni", "Zweite Meldung äöü", options)
    assert cycle.DbWrite(1, 4, 17)
    assert cycle.Get()[0] == 17

    back = Kovrin.Sequence()
    assert back.DbRead(1)
    assert back.Get() == (17, 255, 65535, 200, 9999, "Perché più € – 24 segni", "Zweite Meldung äöü", options)
    other = Kovrin.Sequence()
    assert other.DbReadByID(4, 17)
    assert other.Get() == back.Get()
    assert not other.DbReadByID(4, 18)


def test_cycle_records_by_key_update_in_place(linked):
    cycle = Kovrin.Sequence()
    assert cycle.Set(1, 2, 3, 4, "uno", "due", Kovrin.SequenceCMD())
    assert cycle.DbWriteByID(4, 1)
    assert cycle.Set(5, 6, 7, 8, "cinque", None, Kovrin.SequenceCMD())  # None keeps message 2
    assert cycle.DbWriteByID(4, 1)
    assert not cycle.DbWriteByID(0, 1)
    back = Kovrin.Sequence()
    assert back.DbRead(1) and not back.DbRead(2)
    assert back.Get()[:7] == (1, 5, 6, 7, 8, "cinque", "due")


def test_table_methods_leave_the_last_result_alone(linked):
    cycle = Kovrin.Sequence()
    assert cycle.Start(250) is False       # no such cycle: the machine's code is kept
    code = cycle.GetError()[0]
    assert code != 0
    assert not cycle.DbRead(1)
    assert cycle.GetError()[0] == code
