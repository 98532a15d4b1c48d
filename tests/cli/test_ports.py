"""Binding a COM number to a device: the port folder gets a link, never loses
an entry that is not one, and the port list shows what each number opens."""

import os


def test_bind_list_and_unbind_a_port(cli, environment):
    ports = environment["MIXPORTDIR"]
    result = cli("ports", "bind", "9", "/dev/null")
    assert (result.returncode, result.stdout.strip()) == (0, "COM9 now opens /dev/null."), result.stderr
    assert os.readlink(os.path.join(ports, "COM9")) == "/dev/null"

    _, listing = cli.json("ports")
    entry = next(entry for entry in listing["ports"] if entry["port"] == 9)
    assert (entry["device"], entry["resolvesTo"], entry["bound"]) == (os.path.join(ports, "COM9"), "/dev/null", True)
    assert f"COM9  {ports}/COM9 -> /dev/null" in cli("ports").stdout

    result = cli("ports", "unbind", "9")
    assert (result.returncode, result.stdout.strip()) == (0, "COM9 is unbound; it opens /dev/ttyS8 again.")
    assert not os.path.lexists(os.path.join(ports, "COM9"))


def test_refused_bindings_change_nothing(cli, environment, tmp_path):
    ports = environment["MIXPORTDIR"]
    kept = os.path.join(ports, "COM4")
    with open(kept, "w") as entry:
        entry.write("kept\n")
    plain = tmp_path / "plain.txt"
    plain.write_text("")
    cases = [
        (["bind", "4", "/dev/null"], f"{kept} is not a link: it is left alone, and COM4 keeps opening it."),
        (["unbind", "4"], f"{kept} is not a link: it is left alone."),
        (["bind", "6", str(plain)], f"{plain} is not a character device: COM6 was left as it was."),
        (["unbind", "6"], "COM6 is not bound to a device."),
    ]
    for arguments, refusal in cases:
        result = cli("ports", *arguments)
        assert (result.returncode, result.stderr.strip()) == (1, refusal)
    assert open(kept).read() == "kept\n"
    assert sorted(os.listdir(ports)) == ["COM4"]
    assert cli("ports", "bind", "0", "/dev/null").returncode == 2
