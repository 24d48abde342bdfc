#pragma once
// The main road's input scripts for the binary tests that play parts of it. The road itself is the
// replay under content/replays/ ("first-hour.input" includes the parts in road/); each part goes on
// from where the one before ends, so a test of a later part plays the earlier ones first.

#include "engine/Files.h"

#include <filesystem>
#include <string>

namespace tests::mainroad {

// One part of the road, as its file holds it ("" when it cannot be read, so the run fails).
inline std::string part(const std::string& name) {
    return engine::files::read(std::filesystem::path(MORVANE_SOURCE_DIR) / "content/replays/road" / name).value_or("");
}

// A new player, from the start-up and the login panel through the prologue, the nickname, the
// terms and the questionnaire (the last answer given; the opening movie and the tutorial battle
// follow).
inline std::string firstRunScript() { return part("first-run.input"); }

// The scripted tutorial battle from its first map to the end of its closing cut-scene.
inline std::string tutorialBattlePart() { return part("tutorial-battle.input"); }

// The first-play chain on from its scene: every lesson of the hero window and the first four story
// stages (the opening cut-scene of the first skipped), until the last return home; a screenshot per
// step.
inline std::string firstPlayScript() { return part("first-play.input"); }

// The shop overlay at home after the chain: its seven texts tapped through to the record of 33000.
inline std::string shopOverlayPart() { return part("shop-overlay.input"); }

}  // namespace tests::mainroad
