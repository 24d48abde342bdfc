#!/usr/bin/env python3
"""The layer check on tiny trees: it passes a tree in order and names each edge that breaks it."""
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import check_layers  # noqa: E402


def tree(files):
    """A temporary source tree holding `files` (path -> text)."""
    root = tempfile.TemporaryDirectory()
    for path, text in files.items():
        full = os.path.join(root.name, path)
        os.makedirs(os.path.dirname(full), exist_ok=True)
        with open(full, "w", encoding="utf-8") as f:
            f.write(text)
    return root


# shell on the engine, battle on the shell, each including only what is below it.
IN_ORDER = {
    "engine/CMakeLists.txt": "target_link_libraries(morvane_engine PUBLIC fmt::fmt)\n"
                             "target_link_libraries(morvane_engine_ui PUBLIC morvane_engine)\n",
    "shell/CMakeLists.txt": "target_link_libraries(morvane_shell PUBLIC morvane_engine\n"
                            "  PRIVATE morvane_engine_ui)\n",
    "shell/src/Menu.cpp": '#include "shell/Menu.h"\n#include "engine/ui/Label.h"\n#include <fmt/format.h>\n',
    "battle/CMakeLists.txt": "target_link_libraries(morvane_battle PRIVATE morvane_shell)\n",
    "battle/include/battle/Stage.h": '#include "shell/Menu.h"\n',
    "models/bremto/src/Pool.cpp": '#include "engine/Object.h"\n',
}


class LayerCheck(unittest.TestCase):
    def faults(self, changes):
        files = dict(IN_ORDER)
        files.update(changes)
        with tree(files) as root:
            return check_layers.check(root)

    def test_a_tree_in_order_passes(self):
        self.assertEqual(self.faults({}), [])

    def test_a_link_cycle_and_the_upward_link_are_named(self):
        faults = self.faults({"shell/CMakeLists.txt": "target_link_libraries(morvane_shell PUBLIC morvane_engine\n"
                                                      "  PRIVATE morvane_battle) # the fault\n"})
        self.assertIn("link cycle: morvane_battle -> morvane_shell -> morvane_battle", faults)
        self.assertIn("link morvane_shell -> morvane_battle: shell may not use battle, which is not below it", faults)

    def test_a_cycle_inside_one_level_is_named(self):
        faults = self.faults({"engine/CMakeLists.txt": "target_link_libraries(morvane_engine PUBLIC morvane_engine_ui)\n"
                                                       "target_link_libraries(morvane_engine_ui PUBLIC morvane_engine)\n"})
        self.assertEqual(faults, ["link cycle: morvane_engine -> morvane_engine_ui -> morvane_engine"])

    def test_an_include_of_a_higher_folder_is_named_with_its_line(self):
        cases = [
            ("shell/src/Menu.cpp", '#include "shell/Menu.h"\n#include "battle/Stage.h"\n',
             "include shell/src/Menu.cpp:2: shell may not include battle/, which is not below it"),
            ("engine/include/engine/Object.h", "#pragma once\n#  include <shell/Menu.h>\n",
             "include engine/include/engine/Object.h:2: engine may not include shell/, which is not below it"),
            # the in-house component library sits inside models/ but below the shell
            ("models/bremto/src/Pool.cpp", '#include "models/Unit.h"\n',
             "include models/bremto/src/Pool.cpp:1: bremto may not include models/, which is not below it"),
            # libraries of one level use nothing of each other
            ("heroes/src/Room.cpp", '#include "rewards/Shop.h"\n',
             "include heroes/src/Room.cpp:1: heroes may not include rewards/, which is not below it"),
        ]
        for path, text, fault in cases:
            with self.subTest(path=path):
                self.assertEqual(self.faults({path: text}), [fault])

    def test_the_command_fails_on_a_fault_and_passes_in_order(self):
        with tree(IN_ORDER) as root:
            self.assertEqual(check_layers.main(["check_layers.py", root]), 0)
        files = dict(IN_ORDER)
        files["battle/CMakeLists.txt"] = "target_link_libraries(morvane_battle PRIVATE morvane_tutorials)\n"
        with tree(files) as root:
            self.assertEqual(check_layers.main(["check_layers.py", root]), 1)


if __name__ == "__main__":
    unittest.main()
