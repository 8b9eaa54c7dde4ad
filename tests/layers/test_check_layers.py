"""Tests of scripts/check_layers.py on small planted trees and on the repository itself."""
import os
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
REPO = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(REPO, "scripts"))
import check_layers  # noqa: E402


def plant(root, files):
    for path, text in files.items():
        full = os.path.join(root, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)


CLEAN = {
    "platform/text/cstring.h": "#pragma once\n",
    "platform/win/file.h": '#include "platform/text/cstring.h"\n',
    "suite/qztables/set.h": '#include "platform/win/file.h"\n',
    "common/Scope.h": '#include "suite/qztables/set.h"\n',
    "otheritems/Model.h": '#include "common/Scope.h"\n#include "Local.h"\n',
    "otheritems/Local.h": "#pragma once\n",
    "app/Entry.cpp": '#include "otheritems/Model.h"\n',
    "host/main.cpp": '#include "suite/qztables/set.h"\n#include "platform/text/cstring.h"\n',
    "tests/unit/x/t.cpp": '#include "host/main.cpp"\n',
}


class CheckLayersTest(unittest.TestCase):
    def check(self, extra):
        with tempfile.TemporaryDirectory() as root:
            files = dict(CLEAN)
            files.update(extra)
            plant(root, files)
            return check_layers.check(root)

    def test_a_clean_tree_passes(self):
        self.assertEqual(self.check({}), [])

    def test_upward_includes_fail(self):
        cases = {
            "platform -> suite": {"platform/win/bad.cpp": '#include "suite/qztables/set.h"\n'},
            "platform -> module": {"platform/win/bad.cpp": '#include "otheritems/Model.h"\n'},
            "suite -> module": {"suite/qztables/bad.cpp": '#include "common/Scope.h"\n'},
            "module -> host": {"app/bad.cpp": '#include "host/main.cpp"\n'},
            "climbing with ..": {"suite/qztables/bad.cpp": '#include "../../otheritems/Model.h"\n'},
        }
        for name, extra in cases.items():
            with self.subTest(name):
                problems = self.check(extra)
                self.assertEqual(len(problems), 1, problems)
                self.assertIn("bad.cpp:1", problems[0])

    def test_a_cycle_between_module_folders_fails(self):
        problems = self.check({"common/Back.h": '#include "otheritems/Local.h"\n'})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("cycle between module folders", problems[0])
        self.assertIn("common <-> otheritems", problems[0])

    def test_a_cycle_between_platform_folders_fails(self):
        problems = self.check({"platform/text/back.h": '#include "platform/win/file.h"\n'})
        self.assertEqual(len(problems), 1, problems)
        self.assertIn("cycle between platform folders", problems[0])

    def test_a_detail_folder_belongs_to_its_parent(self):
        problems = self.check({
            "platform/win/detail/impl.h": '#include "platform/win/file.h"\n',
            "platform/win/uses.h": '#include "platform/win/detail/impl.h"\n',
        })
        self.assertEqual(problems, [])

    def test_the_repository_passes(self):
        self.assertEqual(check_layers.check(REPO), [])


if __name__ == "__main__":
    unittest.main()
