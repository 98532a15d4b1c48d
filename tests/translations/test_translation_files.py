"""The translation sources (.ts) of the program, checked as lupdate leaves
them: every entry translated, and every translation fit to stand in for its
source text wherever the program builds a message from it.

The program fills %1..%9 and %n with QString::arg() and tr(..., n); a
translation that drops, adds or changes one shows a wrong or missing value.
Texts are joined to others (" (RPM)", "Communication error: "), so spaces
at either end matter; "&" marks the accelerator of a menu or a button.
"""

import re
import xml.etree.ElementTree as ET
from collections import Counter
from pathlib import Path

import pytest

TRANSLATIONS = Path(__file__).resolve().parents[2] / "app" / "resources" / "translations"
TS_FILES = sorted(TRANSLATIONS.glob("*.ts"))

PLACEHOLDER = re.compile(r"%(?:[1-9]|n)")


def entries(ts_file):
    """(context, source, translation element) for every message."""
    for context in ET.parse(ts_file).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            yield name, message.findtext("source") or "", message.find("translation")


def translated_forms(translation):
    forms = translation.findall("numerusform")
    return [form.text or "" for form in forms] if forms else [translation.text or ""]


def accelerators(text):
    # "&&" is a literal ampersand, not an accelerator.
    return text.replace("&&", "").count("&")


def edges(text):
    return text[: len(text) - len(text.lstrip())], text[len(text.rstrip()):]


def form_faults(source, translation):
    """What a translated form changes of the source's shape, in words."""
    faults = []
    if Counter(PLACEHOLDER.findall(source)) != Counter(PLACEHOLDER.findall(translation)):
        faults.append("placeholders %s, translation %s"
                      % (sorted(PLACEHOLDER.findall(source)), sorted(PLACEHOLDER.findall(translation))))
    if accelerators(source) != accelerators(translation):
        faults.append("accelerator marks differ")
    if source.count("\n") != translation.count("\n"):
        faults.append("line breaks differ")
    if edges(source) != edges(translation):
        faults.append("spaces at the ends differ")
    return faults


@pytest.fixture(params=TS_FILES, ids=[path.name for path in TS_FILES])
def ts_file(request):
    return request.param


def test_there_is_a_translation_file():
    assert TS_FILES, "no .ts file in %s" % TRANSLATIONS


def test_every_entry_is_translated_and_current(ts_file):
    open_entries = [
        "%s: %r (%s)" % (context, source, translation.get("type"))
        for context, source, translation in entries(ts_file)
        if translation.get("type") in ("unfinished", "vanished", "obsolete")
        or not any(form.strip() for form in translated_forms(translation))
    ]
    assert not open_entries, "\n".join(open_entries)


def test_translations_keep_the_shape_of_their_source(ts_file):
    faults = [
        "%s: %r -> %r: %s" % (context, source, form, "; ".join(problems))
        for context, source, translation in entries(ts_file)
        for form in translated_forms(translation)
        for problems in [form_faults(source, form)]
        if problems
    ]
    assert not faults, "\n".join(faults)


@pytest.mark.parametrize("source, translation, fault", [
    ("%1 of %2", "%1 di %2", None),
    ("%1 of %2", "%2 di %1", None),  # another order of the words is fine
    ("%1 of %2", "%1 di", "placeholders"),
    ("COM%1 resolves to %2", "COM%1 rimanda a %3", "placeholders"),
    ("%n phase(s)", "%1 fasi", "placeholders"),
    ("S&top", "A&rresto", None),
    ("S&top", "Arresto", "accelerator"),
    ("Save && close", "Salva && chiudi", None),
    ("Communication error: ", "Errore di comunicazione:", "spaces"),
    (" (RPM)", " (RPM)", None),
    ("line one\nline two", "riga uno riga due", "line breaks"),
])
def test_the_shape_check_tells_a_changed_text(source, translation, fault):
    found = "; ".join(form_faults(source, translation))
    if fault is None:
        assert found == ""
    else:
        assert fault in found
