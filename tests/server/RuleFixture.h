#pragma once
// The server with the sheets its rules read, a stored new account, a client territory and
// scripted rolls.
#include "ServerFixture.h"

#include "server/RuleRandom.h"

#include <deque>

// Rolls and choices in the order a test lists them; running out is a test failure.
class ScriptedRandom : public server::RuleRandom {
public:
    std::deque<float> rolls;
    std::deque<int> picks;
    float roll() override;
    int range(int a, int b) override;
};

struct RuleFixture : ServerFixture {
    ScriptedRandom dice;

    void SetUp() override;
    void TearDown() override;
    // Starts the server on a stored new account, with the rolls scripted and the client's
    // territory `territory`.
    server::CLogicClients& begin(const std::string& territory = "99010001");
    std::string post(const std::string& path, const server::Form& form);
    std::string put(const std::string& path, const server::Form& form);
};
