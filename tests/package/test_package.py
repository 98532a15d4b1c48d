"""The Debian package: built with cpack from this build, unpacked into a
temporary folder, and checked there as a technician's machine would get it.

The programs and the Python module run from the unpacked tree without
LD_LIBRARY_PATH: their run paths must lead to the packaged libraries.
"""

import gzip
import os
import struct
import subprocess
import sys
import time
from pathlib import Path

import pytest

# The command-line tests' own project writer.
sys.path.insert(0, str(Path(__file__).parent.parent / "cli"))
import vmpfile  # noqa: E402

BUILD_DIR = Path(os.environ["VARENMIX_BUILD_DIR"])
VERSION = os.environ["VARENMIX_VERSION"]
LIBDIR = Path("usr") / os.environ["VARENMIX_LIBDIR"]
PYTHON_DIR = Path("usr") / os.environ["VARENMIX_PYTHON_DIR"]
APP_ID = "com.merrow.VarenMix"
PROGRAMS = ("VarenMix", "varenmix-cli", "mixersim", "kovrin-trace")
ICON_SIZES = (16, 24, 32, 48, 64, 128, 256)


def run(command, **options):
    return subprocess.run(command, capture_output=True, text=True, **options)


def clean_environment(**settings):
    """The caller's environment without anything that would find libraries or
    modules for the unpacked tree (it must find them by itself)."""
    environment = {key: value for key, value in os.environ.items()
                   if key not in ("LD_LIBRARY_PATH", "PYTHONPATH", "LD_PRELOAD")}
    environment.update(settings)
    return environment


@pytest.fixture(scope="module")
def package(tmp_path_factory):
    out = tmp_path_factory.mktemp("deb")
    made = run([os.environ["CPACK_COMMAND"], "-G", "DEB", "--config", str(BUILD_DIR / "CPackConfig.cmake"),
                "-B", str(out)])
    assert made.returncode == 0, made.stdout + made.stderr
    debs = list(out.glob("varenmix_*.deb"))
    assert len(debs) == 1, made.stdout
    root = out / "root"
    unpacked = run(["dpkg-deb", "-x", str(debs[0]), str(root)])
    assert unpacked.returncode == 0, unpacked.stderr
    control = out / "control"
    unpacked = run(["dpkg-deb", "-e", str(debs[0]), str(control)])
    assert unpacked.returncode == 0, unpacked.stderr
    return debs[0], root, control


def field(deb, name):
    shown = run(["dpkg-deb", "-f", str(deb), name])
    assert shown.returncode == 0, shown.stderr
    return shown.stdout.strip()


def test_control_fields_name_the_package_and_what_it_needs(package):
    deb, _, control = package
    assert deb.name == f"varenmix_{VERSION}_{field(deb, 'Architecture')}.deb"
    assert field(deb, "Package") == "varenmix"
    assert field(deb, "Version") == VERSION
    assert field(deb, "Section") == "utils"
    assert "<" in field(deb, "Maintainer")
    description = field(deb, "Description").splitlines()
    assert description[0] == "service tool for gyroscopic can mixers"
    assert len(description) > 3 and all(line.startswith(" ") for line in description[1:])

    depends = {alternative.split()[0] for alternative in field(deb, "Depends").split(", ")}
    for needed in ("libc6", "libstdc++6", "libqt6core6", "libqt6widgets6", "libqt6printsupport6", "libsqlite3-0"):
        assert needed in depends
    assert any(name.startswith("libboost-python") for name in depends), depends
    # Its own libraries are inside: it never depends on itself.
    assert "varenmix" not in depends
    assert "python3" in field(deb, "Recommends")

    # Other packages may link the libraries: the shlibs file says where they
    # come from, and the libraries' cache is refreshed on install and removal.
    shlibs = (control / "shlibs").read_text().splitlines()
    assert f"libKovrin 1 varenmix (= {VERSION})" in shlibs
    assert f"libDorsel 1 varenmix (= {VERSION})" in shlibs
    assert "ldconfig" in (control / "postinst").read_text()


def test_files_lie_where_a_debian_system_looks_for_them(package):
    _, root, _ = package
    assert sorted(entry.name for entry in root.iterdir()) == ["usr"]
    expected = [f"usr/bin/{program}" for program in PROGRAMS]
    expected += [f"usr/share/man/man1/{program}.1.gz" for program in PROGRAMS[:3]]
    expected += [
        f"{LIBDIR}/libKovrin.so.1.0", f"{LIBDIR}/libDorsel.so.{VERSION}",
        f"{LIBDIR}/pkgconfig/kovrin.pc", f"{LIBDIR}/pkgconfig/dorsel.pc",
        "usr/include/kovrin/CMixerCommand.h", "usr/include/dorsel/CWMDB.h",
        f"{PYTHON_DIR}/Kovrin.so",
        "usr/share/varenmix/ITALIANO.qm", "usr/share/varenmix/background.png",
        f"usr/share/applications/{APP_ID}.desktop",
        f"usr/share/metainfo/{APP_ID}.metainfo.xml",
        f"usr/share/icons/hicolor/scalable/apps/{APP_ID}.svg",
    ]
    missing = [path for path in expected if not (root / path).is_file()]
    assert not missing
    # The run-time names point at the real files; the plain .so is for linking.
    for library, real in (("libKovrin", "libKovrin.so.1.0"), ("libDorsel", f"libDorsel.so.{VERSION}")):
        for name in (f"{library}.so.1", f"{library}.so"):
            assert (root / LIBDIR / name).resolve() == (root / LIBDIR / real).resolve(), name

    for size in ICON_SIZES:
        png = (root / f"usr/share/icons/hicolor/{size}x{size}/apps/{APP_ID}.png").read_bytes()
        assert png[:8] == b"\x89PNG\r\n\x1a\n"
        assert struct.unpack(">II", png[16:24]) == (size, size)


def test_the_program_names_the_version_of_its_package(package, tmp_path):
    # A technician quotes the version the About box, the log and the reports
    # show; the package, its metadata and its manual pages must say the same.
    deb, root, _ = package
    metainfo = (root / f"usr/share/metainfo/{APP_ID}.metainfo.xml").read_text()
    assert f'<release version="{field(deb, "Version")}"' in metainfo
    page = gzip.decompress((root / "usr/share/man/man1/VarenMix.1.gz").read_bytes()).decode()
    assert f'"VarenMIX {VERSION}"' in page

    # The program's own text, from its log header: a machine without speed
    # factors gives the tool a record to log.
    zero = vmpfile.machine(1, rpm_factor=0.0, hertz_factor=0.0, min_speed=0.0, nominal_speed=0.0, max_speed=0.0,
                           max_time_at_max=0.0, max_time_above_nominal=0.0, phases_at_limit=0,
                           cycles=[vmpfile.cycle(1, [vmpfile.phase(1, 100, 500)])])
    project = vmpfile.write_project(tmp_path / "zero.vmp", [zero])
    logs = tmp_path / "logs"
    shown = run([str(root / "usr/bin/varenmix-cli"), "project", "info", str(project)],
                env=clean_environment(MIXLOGDIR=str(logs), XDG_CONFIG_HOME=str(tmp_path / "config")))
    assert shown.returncode == 1, shown.stdout + shown.stderr
    header = (logs / "varenmix.log").read_bytes().split(b"\r\n")[0]
    assert header == f"VarenMIX {VERSION} Log File".encode()


def test_desktop_entry_and_metadata_pass_their_validators(package):
    _, root, _ = package
    desktop = run(["desktop-file-validate", str(root / f"usr/share/applications/{APP_ID}.desktop")])
    assert desktop.returncode == 0 and not desktop.stdout.strip(), desktop.stdout + desktop.stderr
    # The whole tree: metadata, its desktop entry and its icon together.
    tree = run(["appstreamcli", "validate-tree", "--no-net", str(root)])
    assert tree.returncode == 0, tree.stdout + tree.stderr


def test_manual_pages_describe_each_program(package):
    _, root, _ = package
    for program, expected in (("VarenMix", "project.vmp"), ("varenmix-cli", "varenmix-cli COMMAND"),
                              ("mixersim", "--port")):
        page = gzip.decompress((root / f"usr/share/man/man1/{program}.1.gz").read_bytes()).decode()
        assert page.startswith(".") and ".TH " in page and ".SH NAME" in page, program
        assert expected in page.replace("\\-", "-"), program


def test_programs_run_from_the_unpacked_tree_on_its_own_libraries(package):
    _, root, _ = package
    bin_dir = root / "usr/bin"
    for program, expected in (("varenmix-cli", "Usage: varenmix-cli"), ("mixersim", "usage: mixersim")):
        shown = run([str(bin_dir / program), "--help"], env=clean_environment())
        assert shown.returncode == 0, shown.stderr
        assert expected in shown.stdout, program

    # Every binary, the Python module too, resolves the project's libraries to
    # the unpacked tree and nothing stays unresolved.
    packaged_libs = (root / LIBDIR).resolve()
    for binary in [bin_dir / program for program in PROGRAMS] + [root / PYTHON_DIR / "Kovrin.so"]:
        linked = run(["ldd", str(binary)], env=clean_environment())
        assert linked.returncode == 0, linked.stderr
        assert "not found" not in linked.stdout, linked.stdout
        for line in linked.stdout.splitlines():
            if "libKovrin" in line or "libDorsel" in line:
                found = Path(line.split("=>")[1].split("(")[0].strip())
                assert found.resolve().parent == packaged_libs, line

    shown = run([sys.executable, "-c", "import Kovrin; print(Kovrin.__file__); print(Kovrin.CMixerCommand().ReadDLLVersion())"],
                env=clean_environment(PYTHONPATH=str(root / PYTHON_DIR)))
    assert shown.returncode == 0, shown.stderr
    assert shown.stdout.split() == [str(root / PYTHON_DIR / "Kovrin.so"), "1"]


def test_installed_program_loads_its_translation_from_the_shared_data_folder(package, tmp_path):
    # The program is started with the Italian language setting and watched
    # until it has mapped the catalogue: the one in share/varenmix, as there is
    # none beside the installed program.
    _, root, _ = package
    config = tmp_path / "config"
    (config / "Merrow").mkdir(parents=True)
    (config / "Merrow" / "VarenMIX.conf").write_text("[Settings]\nLanguage=ITALIANO\n")
    folders = {name: str(tmp_path / name.lower()) for name in ("XDG_DATA_HOME", "XDG_STATE_HOME", "XDG_RUNTIME_DIR")}
    for folder in folders.values():
        os.makedirs(folder, mode=0o700)
    environment = clean_environment(HOME=str(tmp_path), XDG_CONFIG_HOME=str(config), QT_QPA_PLATFORM="offscreen",
                                    MIXPORTDIR=str(tmp_path / "ports"), **folders)
    environment.pop("LOCALDIR", None)
    catalogue = str((root / "usr/share/varenmix/ITALIANO.qm").resolve())
    program = subprocess.Popen([str(root / "usr/bin/VarenMix")], env=environment, stdin=subprocess.DEVNULL,
                               stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    try:
        mapped = False
        deadline = time.monotonic() + 30
        while not mapped and program.poll() is None and time.monotonic() < deadline:
            time.sleep(0.2)
            try:
                mapped = catalogue in Path(f"/proc/{program.pid}/maps").read_text()
            except OSError:  # it ended meanwhile; poll() says so next
                pass
        assert program.poll() is None, program.communicate()[1]
        assert mapped
    finally:
        program.kill()
        program.wait()


def test_a_program_builds_on_the_packaged_headers_and_pkg_config_files(package, tmp_path):
    _, root, _ = package
    source = tmp_path / "user.cpp"
    source.write_text(
        '#include "CMixerCommand.h"\n#include "KovrinPlatform.h"\n#include "IntelHex.h"\n'
        '#include "CWMDB.h"\n#include "DataDirectory.h"\n#include <iostream>\n'
        'int main() { std::cout << CMixerCommand().ReadDLLVersion() << " " << DefaultDataDirectory() << "\\n"; }\n')
    # The files name /usr; the sysroot puts the unpacked tree in front of it.
    flags = run(["pkg-config", "--cflags", "--libs", "kovrin", "dorsel"],
                env=clean_environment(PKG_CONFIG_LIBDIR=str(root / LIBDIR / "pkgconfig"), PKG_CONFIG_SYSROOT_DIR=str(root)))
    assert flags.returncode == 0, flags.stderr
    assert f"-I{root}/usr/include/kovrin" in flags.stdout.split()
    program = tmp_path / "user"
    built = run([os.environ["CXX"], "-std=c++17", str(source), "-o", str(program), *flags.stdout.split(),
                 f"-Wl,-rpath,{root / LIBDIR}"])
    assert built.returncode == 0, built.stderr
    shown = run([str(program)], env=clean_environment(LOCALDIR=str(tmp_path)))
    assert shown.returncode == 0, shown.stderr
    assert shown.stdout.split() == ["1", f"{tmp_path}/mixer"]
