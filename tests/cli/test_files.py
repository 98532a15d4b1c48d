"""The tool's own files where they cannot be written or are not files at all:
a full disk, a named pipe, a link to a device."""

import ctypes
import os
import resource
import signal
import stat

import pytest

import vmpfile
from conftest import PORT, sample_machine

HEADER = b"\r\nVarenMIX machine language file (version 01)\r\n\r\n"


class FullDisk:
    """A folder on a full disk. As root (where the test may mount) it is a
    tmpfs of 8 KiB, filled to its last block; elsewhere an ordinary folder,
    and the tool runs with a file size limit that no save fits in."""

    def __init__(self, folder):
        self.folder = folder
        folder.mkdir()
        libc = ctypes.CDLL(None, use_errno=True)
        self.mounted = libc.mount(b"tmpfs", bytes(folder), b"tmpfs", 0, b"size=8k") == 0
        self.reason = os.strerror(28 if self.mounted else 27)  # ENOSPC, or EFBIG under the limit
        self._libc = libc

    def fill(self):
        if not self.mounted:
            return
        with open(self.folder / "filler", "wb", buffering=0) as filler:
            try:
                while True:
                    filler.write(b"f" * 512)
            except OSError:
                pass

    def preexec(self):
        """For the tool's process: a file size limit when there is no tmpfs."""
        if self.mounted:
            return None

        def limit():
            signal.signal(signal.SIGXFSZ, signal.SIG_IGN)
            resource.setrlimit(resource.RLIMIT_FSIZE, (16, 16))
        return limit

    def files(self):
        return sorted(name for name in os.listdir(self.folder) if name != "filler")

    def release(self):
        if self.mounted:
            self._libc.umount2(bytes(self.folder), 2)  # MNT_DETACH


@pytest.fixture
def full_disk(tmp_path):
    disk = FullDisk(tmp_path / "full")
    yield disk
    disk.release()


def messages_file(path):
    path.write_bytes(HEADER + b"0001-[OLD TEXT]\r\n")
    return path


@pytest.mark.parametrize("command", ["receive", "receive --output", "messages receive"])
def test_a_save_on_a_full_disk_keeps_the_old_file_and_says_why(cli, simulator, full_disk, tmp_path, command):
    project = vmpfile.write_project(full_disk.folder / "shop.vmp", [sample_machine()])
    assert cli("send", project).returncode == 0
    if command == "receive":
        target, arguments = project, ["receive", project]
        sentence = f"The project file {target} could not be saved: Error in writing file! ({full_disk.reason})"
    elif command == "receive --output":
        target = vmpfile.write_project(full_disk.folder / "copy.vmp", [])
        arguments = ["receive", project, "--output", target]
        sentence = f"The project file {target} could not be saved: Error in writing file! ({full_disk.reason})"
    else:
        target = messages_file(full_disk.folder / "english.txt")
        arguments = ["messages", "receive", target, "--port", PORT]
        sentence = f"The message file {target} could not be written: Error in writing file! ({full_disk.reason})"
    before = {name: (full_disk.folder / name).read_bytes() for name in full_disk.files()}
    full_disk.fill()

    result = cli(*arguments, preexec_fn=full_disk.preexec())

    assert result.returncode == 3, result.stderr
    assert sentence in result.stderr
    assert result.stdout == ""
    assert {name: (full_disk.folder / name).read_bytes() for name in full_disk.files()} == before


@pytest.mark.parametrize("arguments", [
    ["project", "info", "{pipe}"],
    ["receive", "{pipe}"],
    ["messages", "send", "{pipe}", "--demo"],
    ["firmware", "{pipe}", "--demo"],
    ["firmware", "/dev/zero", "--demo"],
])
def test_an_input_that_is_not_a_regular_file_is_refused_at_once(cli, tmp_path, arguments):
    # A pipe no one writes to would block the open for ever; /dev/zero never ends.
    pipe = tmp_path / "pipe"
    os.mkfifo(pipe)
    arguments = [word.format(pipe=pipe) for word in arguments]
    result = cli(*arguments, timeout=20)
    assert result.returncode == 3
    name = arguments[2 if arguments[0] in ("project", "messages") else 1]
    assert f"{name} is not a regular file" in result.stderr
    assert result.stdout == ""


def device_or_pipe(path):
    """A node that is no regular file: as root a character device with the
    numbers of /dev/null (the test's own, so that a fault cannot replace the
    machine's), otherwise a named pipe."""
    try:
        os.mknod(path, 0o666 | stat.S_IFCHR, os.makedev(1, 3))
    except PermissionError:
        os.mkfifo(path)
    return path


def test_receive_output_through_links(cli, simulator, sample_project, tmp_path):
    assert cli("send", sample_project).returncode == 0
    node = device_or_pipe(tmp_path / "null")
    kind = stat.S_IFMT(os.stat(node).st_mode)
    (tmp_path / "to-node.vmp").symlink_to(node)
    refused = cli("receive", sample_project, "--output", tmp_path / "to-node.vmp")
    assert refused.returncode == 3
    assert f"could not be saved: Error in opening file! ({node} is not a regular file)" in refused.stderr
    assert stat.S_IFMT(os.stat(node).st_mode) == kind and (tmp_path / "to-node.vmp").is_symlink()

    real = vmpfile.write_project(tmp_path / "real.vmp", [])
    (tmp_path / "to-real.vmp").symlink_to("real.vmp")
    saved = cli("receive", sample_project, "--output", tmp_path / "to-real.vmp")
    assert saved.returncode == 0, saved.stderr
    assert (tmp_path / "to-real.vmp").is_symlink()
    _, info = cli.json("project", "info", real)
    assert [c["id"] for c in info["machines"][0]["cycles"]] == [1, 2]
