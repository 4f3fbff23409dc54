#!/usr/bin/python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Installs the built game into a scratch prefix with `cmake --install` and
checks it as a Debian user meets it: the launcher on the path, the program,
the data, the desktop entry and the icons where they belong, and the
installed game started from anywhere runs from its data with its saves in the
player's own folder, writing nothing inside the installation.

QUELVANE_BUILD_DIR names the build to install (the tests' own)."""
import os
import shutil
import signal
import subprocess
import sys
import tempfile
import time
import unittest

from PIL import Image

BUILD = os.environ.get("QUELVANE_BUILD_DIR", "")


def files_under(folder):
    found = set()
    for root, _, names in os.walk(folder):
        for n in names:
            found.add(os.path.relpath(os.path.join(root, n), folder))
    return found


class InstalledGame(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        if not BUILD:
            raise unittest.SkipTest("QUELVANE_BUILD_DIR is not set")
        cls.tmp = tempfile.TemporaryDirectory(prefix="quelvane-install-")
        cls.prefix = os.path.join(cls.tmp.name, "usr")
        done = subprocess.run(["cmake", "--install", BUILD, "--prefix", cls.prefix],
                              stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
        if done.returncode != 0:
            raise AssertionError("cmake --install failed:\n" + done.stdout)
        cls.installed = files_under(cls.prefix)

    @classmethod
    def tearDownClass(cls):
        cls.tmp.cleanup()

    def path(self, relative):
        return os.path.join(self.prefix, relative)

    def test_files_are_where_a_debian_user_looks(self):
        launcher = self.path("bin/quelvane")
        self.assertTrue(os.access(launcher, os.X_OK))
        with open(self.path("libexec/quelvane/quelvane"), "rb") as f:
            self.assertEqual(b"\x7fELF", f.read(4))
        for needed in ("images/logos/aurelith.ico", "images/texte/font.png", "map/carte21.map"):
            self.assertIn("share/quelvane/data/" + needed, self.installed)
        for kind in ("sound", "music"):
            self.assertTrue(any(p.startswith("share/quelvane/data/%s/" % kind) for p in self.installed), kind)
        # Saves never come along.
        self.assertFalse(any(p.startswith("share/quelvane/data/save") for p in self.installed))

        with open(self.path("share/applications/quelvane.desktop"), encoding="utf-8") as f:
            entry = dict(line.strip().split("=", 1) for line in f if "=" in line and not line.startswith("#"))
        self.assertEqual(launcher, entry["Exec"])
        self.assertEqual("quelvane", entry["Icon"])
        self.assertIn("Game;", entry["Categories"])
        if shutil.which("desktop-file-validate"):
            check = subprocess.run(["desktop-file-validate", self.path("share/applications/quelvane.desktop")],
                                   stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True)
            self.assertEqual(0, check.returncode, check.stdout)

    def test_icons_are_the_window_icon_enlarged_whole_with_a_clear_ground(self):
        source = Image.open(self.path("share/quelvane/data/images/logos/aurelith.ico")).convert("RGB")
        for size in (32, 64, 128, 256):
            icon = Image.open(self.path("share/icons/hicolor/%dx%d/apps/quelvane.png" % (size, size)))
            self.assertEqual((size, size), icon.size)
            icon = icon.convert("RGBA")
            k = size // source.width
            for y in range(0, source.height):
                for x in range(0, source.width):
                    r, g, b = source.getpixel((x, y))
                    got = icon.getpixel((x * k + k - 1, y * k))
                    self.assertEqual((r, g, b, 0) if (r, g, b) == (0, 0, 0) else (r, g, b, 255), got, (size, x, y))

    def start(self, env, *args):
        """The installed launcher started from / with the dummy drivers."""
        full = dict(os.environ, SDL_VIDEODRIVER="dummy", SDL_AUDIODRIVER="dummy", **env)
        for name, value in env.items():
            if value is None:
                del full[name]
        return subprocess.Popen([self.path("bin/quelvane")] + list(args), cwd="/", env=full,
                                stdin=subprocess.DEVNULL, stdout=subprocess.PIPE, stderr=subprocess.PIPE)

    def run_until_gone(self, env, stale):
        """Starts the game with a temporary file a killed write left in the
        save folder it should use; the game clears such files as it starts,
        which shows the folder it took. Returns its working directory then."""
        os.makedirs(os.path.dirname(stale), exist_ok=True)
        open(stale, "wb").close()
        game = self.start(env)
        try:
            deadline = time.monotonic() + 20
            while os.path.exists(stale) and game.poll() is None and time.monotonic() < deadline:
                time.sleep(0.05)
            if game.poll() is not None:
                self.fail("the game stopped: %s" % game.stderr.read())
            self.assertFalse(os.path.exists(stale), "the game never cleared " + stale)
            return os.readlink("/proc/%d/cwd" % game.pid)
        finally:
            game.send_signal(signal.SIGTERM)
            try:
                game.wait(timeout=5)
            except subprocess.TimeoutExpired:
                game.kill()
                game.wait()

    def test_the_game_runs_from_its_data_with_the_saves_at_home(self):
        home = os.path.join(self.tmp.name, "home")
        before = files_under(self.prefix)
        cwd = self.run_until_gone({"HOME": home, "XDG_DATA_HOME": None},
                                  os.path.join(home, ".local/share/quelvane/save/kesh1.dat.tmp"))
        self.assertEqual(os.path.realpath(self.path("share/quelvane")), os.path.realpath(cwd))
        # XDG_DATA_HOME, when it is set and absolute, is the place; a relative
        # one is ignored as the XDG rules say.
        xdg = os.path.join(self.tmp.name, "xdg")
        self.run_until_gone({"HOME": home, "XDG_DATA_HOME": xdg}, os.path.join(xdg, "quelvane/save/kesh2.dat.tmp"))
        self.run_until_gone({"HOME": home, "XDG_DATA_HOME": "relative/place"},
                            os.path.join(home, ".local/share/quelvane/save/kesh3.dat.tmp"))
        self.assertEqual(before, files_under(self.prefix))

    def test_the_launcher_passes_the_games_options_on(self):
        game = self.start({"HOME": os.path.join(self.tmp.name, "home")}, "--help")
        out, err = game.communicate(timeout=20)
        self.assertEqual(0, game.returncode, err)
        self.assertIn(b"--scale N", out)
        game = self.start({"HOME": None, "XDG_DATA_HOME": None})
        _, err = game.communicate(timeout=20)
        self.assertNotEqual(0, game.returncode)
        self.assertIn(b"no folder for the saves", err)


if __name__ == "__main__":
    unittest.main()
