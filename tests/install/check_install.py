#!/usr/bin/env python3
"""Installs the build into a temporary prefix and checks it as a Linux
desktop and a new user meet it: the programs, the dictionaries, the menu
entries, the icon, the metainfo, the bus's service file and dictool's manual
page are there and valid (by desktop-file-validate, appstreamcli and groff
where they are installed; a missing validator is named and its check
skipped); the bus starts the installed Vertlink by its service file; the
installed dictool and Vertana, started with an empty home and no other data
folder, translate with the dictionaries installed beside them."""

import argparse
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import xml.etree.ElementTree as ET

SERVICE = "Vertlink.TalvikCommQorv"
SENTENCE = "El perro come pan."
TRANSLATION = "Pies je chleb."

failures = []


def fail(message):
    failures.append(message)
    print("FAILED: " + message)


def skip(message):
    print("skipped: " + message)


def run(command, env=None, timeout=120, stdin=None):
    try:
        done = subprocess.run(command, env=env, timeout=timeout, stdin=stdin or subprocess.DEVNULL,
                              stdout=subprocess.PIPE, stderr=subprocess.PIPE)
    except subprocess.TimeoutExpired:
        return 124, "", "timed out after %d s" % timeout
    return done.returncode, done.stdout.decode("utf-8", "replace"), done.stderr.decode("utf-8", "replace")


def read_desktop_entry(path):
    keys = {}
    with open(path, encoding="utf-8") as f:
        for line in f:
            line = line.rstrip("\n")
            if "=" in line and not line.startswith(("#", "[")):
                key, value = line.split("=", 1)
                keys[key.strip()] = value.strip()
    return keys


def user_environment(home):
    """A new user's environment: an empty home, no data folder of another
    install, no settings folder moved elsewhere."""
    env = dict(os.environ)
    for name in ("XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "VERTANIX_REGISTRY_DIR", "DISPLAY",
                 "WAYLAND_DISPLAY", "QT_PLUGIN_PATH", "QT_QPA_GENERIC_PLUGINS"):
        env.pop(name, None)
    env["HOME"] = home
    env["XDG_DATA_DIRS"] = os.path.join(home, "no-shared-data")
    env["XDG_RUNTIME_DIR"] = os.path.join(home, "runtime")
    os.makedirs(env["XDG_RUNTIME_DIR"], mode=0o700, exist_ok=True)
    env["QT_QPA_PLATFORM"] = "offscreen"
    return env


def check_files(prefix, app_id, icon_sizes):
    expected = [
        "bin/Vertana", "bin/Vertlink", "bin/dictool",
        "share/Vertana/esppol2.sg", "share/Vertana/polesp2.sg", "share/Vertana/esp2.so", "share/Vertana/pol2.so",
        "share/applications/%s.desktop" % app_id, "share/applications/%s.Dictionary.desktop" % app_id,
        "share/metainfo/%s.metainfo.xml" % app_id,
        "share/icons/hicolor/scalable/apps/%s.svg" % app_id,
        "share/dbus-1/services/%s.service" % SERVICE,
        "share/man/man1/dictool.1",
    ]
    if icon_sizes:
        expected += ["share/icons/hicolor/%sx%s/apps/%s.png" % (s, s, app_id) for s in icon_sizes]
    else:
        skip("the PNG sizes of the icon: the build had no rsvg-convert (librsvg2-bin)")
    for name in expected:
        if not os.path.isfile(os.path.join(prefix, name)):
            fail("not installed: " + name)
    for name in ("bin/Vertana", "bin/Vertlink", "bin/dictool"):
        if os.path.isfile(os.path.join(prefix, name)) and not os.access(os.path.join(prefix, name), os.X_OK):
            fail("not executable: " + name)


def check_desktop_entries(prefix, app_id):
    apps = os.path.join(prefix, "share/applications")
    entries = {"/trans": "%s.desktop" % app_id, "/slzew": "%s.Dictionary.desktop" % app_id}
    for switch, name in entries.items():
        path = os.path.join(apps, name)
        if not os.path.isfile(path):
            continue
        keys = read_desktop_entry(path)
        exec_line = keys.get("Exec", "").split()
        if exec_line[:2] != ["Vertana", switch]:
            fail("%s starts %r, not Vertana %s" % (name, keys.get("Exec"), switch))
        if keys.get("Icon") != app_id:
            fail("%s has the icon %r" % (name, keys.get("Icon")))
        for key in ("Name", "Comment"):
            for lang in ("pl", "es"):
                if not keys.get("%s[%s]" % (key, lang)):
                    fail("%s has no %s[%s]" % (name, key, lang))
        categories = keys.get("Categories", "").split(";")
        for category in ("Office", "Dictionary", "Qt"):
            if category not in categories:
                fail("%s lacks the category %s" % (name, category))
    translator = os.path.join(apps, entries["/trans"])
    if os.path.isfile(translator):
        mime = read_desktop_entry(translator).get("MimeType", "").split(";")
        for kind in ("text/plain", "text/rtf", "text/html"):
            if kind not in mime:
                fail("the translator's entry does not open " + kind)
    validator = shutil.which("desktop-file-validate")
    if not validator:
        skip("desktop-file-validate is not installed (desktop-file-utils)")
        return
    for name in entries.values():
        path = os.path.join(apps, name)
        if os.path.isfile(path):
            code, out, err = run([validator, path])
            if code != 0 or out.strip() or err.strip():
                fail("desktop-file-validate %s: %s%s" % (name, out, err))


def check_metainfo(prefix, app_id):
    path = os.path.join(prefix, "share/metainfo/%s.metainfo.xml" % app_id)
    if not os.path.isfile(path):
        return
    root = ET.parse(path).getroot()
    if root.findtext("id") != app_id:
        fail("the metainfo's id is %r" % root.findtext("id"))
    launchables = [l.text for l in root.findall("launchable")]
    for name in ("%s.desktop" % app_id, "%s.Dictionary.desktop" % app_id):
        if name not in launchables:
            fail("the metainfo does not launch " + name)
        elif not os.path.isfile(os.path.join(prefix, "share/applications", name)):
            fail("the metainfo launches %s, which is not installed" % name)
    if "CC-BY-SA-3.0" not in (root.findtext("project_license") or ""):
        fail("the metainfo does not give the dictionaries' licence")
    if not root.findall("screenshots/screenshot/image"):
        fail("the metainfo has no screenshot")
    if not root.findall("releases/release"):
        fail("the metainfo lists no release")
    if root.find("description") is None:
        fail("the metainfo has no description")
    tool = shutil.which("appstreamcli")
    if not tool:
        skip("appstreamcli is not installed (appstream)")
        return
    code, out, err = run([tool, "validate", "--no-net", "--strict", path])
    if code != 0:
        fail("appstreamcli validate: %s%s" % (out, err))
    code, out, err = run([tool, "validate-tree", "--no-net", prefix])
    if code != 0:
        fail("appstreamcli validate-tree: %s%s" % (out, err))


def check_manual_page(prefix):
    path = os.path.join(prefix, "share/man/man1/dictool.1")
    if not os.path.isfile(path):
        return
    groff = shutil.which("groff")
    if not groff:
        skip("groff is not installed: dictool's manual page is not checked")
        return
    code, out, err = run([groff, "-man", "-ww", "-z", "-Tutf8", path])
    if code != 0 or err.strip():
        fail("groff on dictool.1: " + err)
    code, out, err = run([groff, "-man", "-Tutf8", "-P-cbou", "-rHY=0", "-rLL=200n", path])
    for command in ("translate", "lookup", "inflect", "sort", "check", "build", "dump", "scramble", "freedict"):
        if command not in out:
            fail("dictool's manual page does not tell of " + command)


def check_service(prefix, home):
    """The bus of a user who never ran /REGSERVER starts the installed
    Vertlink from the shared service file."""
    path = os.path.join(prefix, "share/dbus-1/services/%s.service" % SERVICE)
    if not os.path.isfile(path):
        return
    keys = read_desktop_entry(path)
    program = os.path.join(os.path.realpath(prefix), "bin/Vertlink")
    if keys.get("Name") != SERVICE or keys.get("Exec", "").strip('"') != program:
        fail("the service file names %r, %r" % (keys.get("Name"), keys.get("Exec")))
        return
    daemon, send = shutil.which("dbus-daemon"), shutil.which("dbus-send")
    if not daemon or not send:
        skip("dbus-daemon or dbus-send is not installed: the bus's start of Vertlink is not checked")
        return
    env = user_environment(home)
    env["XDG_DATA_DIRS"] = os.path.join(prefix, "share")
    bus = subprocess.Popen([daemon, "--session", "--nofork", "--print-address=1"], env=env, stdout=subprocess.PIPE,
                           stderr=subprocess.DEVNULL, start_new_session=True)
    try:
        address = bus.stdout.readline().decode().strip()
        if not address:
            fail("the private session bus did not start")
            return
        code, out, err = run([send, "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.StartServiceByName",
                              "string:" + SERVICE, "uint32:0"], env=env, timeout=60)
        if code != 0:
            fail("the bus did not start %s from the installed service file: %s" % (SERVICE, err))
            return
        code, out, err = run([send, "--bus=" + address, "--print-reply", "--dest=org.freedesktop.DBus",
                              "/org/freedesktop/DBus", "org.freedesktop.DBus.GetConnectionUnixProcessID",
                              "string:" + SERVICE], env=env)
        pid = out.split()[-1] if code == 0 and out.split() else ""
        started = os.path.realpath("/proc/%s/exe" % pid) if pid.isdigit() else ""
        if started != program:
            fail("the service is served by %r, not the installed Vertlink" % started)
        if pid.isdigit():
            os.kill(int(pid), signal.SIGTERM)
    finally:
        os.killpg(bus.pid, signal.SIGTERM)
        bus.wait(10)


def check_dictool(prefix, home, real):
    env = user_environment(home)
    code, out, err = run([os.path.join(prefix, "bin/dictool"), "translate", "es-pl", SENTENCE], env=env)
    if code != 0:
        fail("the installed dictool did not translate with the installed dictionaries: " + err)
        return
    if real:
        if out.strip() != TRANSLATION:
            fail("the installed dictool translated %r as %r, not %r" % (SENTENCE, out.strip(), TRANSLATION))
    else:
        skip("the real dictionaries were not built: the sample set gave %r for %r (not checked against %r)"
             % (out.strip(), SENTENCE, TRANSLATION))


def run_vertana(prefix, home, plugins, arguments, text="", picture=""):
    """The installed Vertana, offscreen, driven through the test's plugin;
    its exit code, the translation it showed, and its output."""
    env = user_environment(home)
    out_file = os.path.join(home, "vertana-translation.txt")
    env.update(QT_PLUGIN_PATH=plugins, QT_QPA_GENERIC_PLUGINS="vertanadriver", VERTANA_DRIVER_TEXT=text,
               VERTANA_DRIVER_OUT=out_file, VERTANA_DRIVER_PICTURE=picture)
    # Its own session bus, which it quits with.
    launcher = shutil.which("dbus-run-session")
    command = [os.path.join(prefix, "bin/Vertana")] + arguments
    if launcher:
        command = [launcher, "--"] + command
    code, out, err = run(command, env=env, timeout=240)
    result = open(out_file, encoding="utf-8").read().strip() if os.path.isfile(out_file) else ""
    return code, result, out + err


def check_vertana(prefix, work, real, plugins, screenshot):
    os.makedirs(os.path.dirname(screenshot), exist_ok=True)
    # Typed into the window of a new user; then a file given as the desktop's
    # "open with" gives it.
    document = os.path.join(work, "carta con espacio.txt")
    with open(document, "w", encoding="utf-8") as f:
        f.write(SENTENCE + "\n")
    for how, home, arguments, text, picture in (
            ("typed", "home-vertana", ["/trans"], SENTENCE, screenshot),
            ("opened from a file", "home-vertana-file", ["/trans", document], "", "")):
        code, result, output = run_vertana(prefix, os.path.join(work, home), plugins, arguments, text, picture)
        if code != 0 or not result or result.startswith("failed:"):
            fail("the installed Vertana (exit %d) did not translate %r %s: %s\n%s" % (code, SENTENCE, how, result,
                                                                                        output))
            continue
        if real:
            if result != TRANSLATION:
                fail("the installed Vertana translated %r %s as %r, not %r" % (SENTENCE, how, result, TRANSLATION))
        else:
            skip("the real dictionaries were not built: Vertana gave %r for %r %s with the sample set"
                 % (result, SENTENCE, how))
    if os.path.isfile(screenshot):
        print("picture of the installed translator window: " + screenshot)
    else:
        fail("no picture of the installed translator window")


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--build", required=True)
    parser.add_argument("--cmake", default="cmake")
    parser.add_argument("--app-id", required=True)
    parser.add_argument("--icon-sizes", default="")
    parser.add_argument("--plugins", required=True)
    parser.add_argument("--screenshot", required=True)
    args = parser.parse_args()
    icon_sizes = [s for s in args.icon_sizes.split(",") if s]
    real_dir = os.path.join(args.build, "dictionaries")
    real = all(os.path.isfile(os.path.join(real_dir, f)) for f in ("esppol2.sg", "polesp2.sg"))
    if not real:
        skip("the real dictionaries were not built (dict-freedict-pol-spa): the sample set is installed")

    with tempfile.TemporaryDirectory(prefix="vertana-install-") as work:
        prefix = os.path.join(work, "prefix with space")
        code, out, err = run([args.cmake, "--install", args.build, "--prefix", prefix], timeout=300)
        if code != 0:
            fail("cmake --install: %s%s" % (out, err))
        else:
            check_files(prefix, args.app_id, icon_sizes)
            check_desktop_entries(prefix, args.app_id)
            check_metainfo(prefix, args.app_id)
            check_manual_page(prefix)
            check_service(prefix, os.path.join(work, "home-bus"))
            check_dictool(prefix, os.path.join(work, "home-dictool"), real)
            check_vertana(prefix, work, real, args.plugins, args.screenshot)

    if failures:
        print("%d check(s) failed" % len(failures))
        return 1
    print("the install is complete")
    return 0


if __name__ == "__main__":
    sys.exit(main())
