#pragma once
// The start request of a launch at the local server: the form of its set-up sheet and the gold
// per round of the reply (worldmap/README.md, the stage launch).
#include <optional>
#include <string>
#include <vector>

namespace worldmap {

struct Launch;

class StartRequest {
public:
    // Fills the launch's form and, on success, its gold per round (a tribute drops its "-1"
    // rounds and their gold). A failed reply shows "통신 실패", whose OK runs
    // `StageSelect::leadHome` when `leadHomeOnFail`.
    static bool send(Launch& launch, bool leadHomeOnFail);

private:
    // The reply's integer list under `key`; none (logged) when the reply is not such an object.
    static std::optional<std::vector<int>> roundRates(const std::string& reply, const char* key);
    // Tribute rows name six rounds, "-1" for none: those go, and so does the gold at their
    // positions, so that entry k of the gold still belongs to round k + 1.
    static void dropMissingRounds(std::vector<std::string>& rounds, std::vector<int>& coins);
};

}  // namespace worldmap
