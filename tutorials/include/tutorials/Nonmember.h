#pragma once
// The guest join of the login scene: an ID and password made from the clock, joined and logged
// in at once through the local server, then on into the game load. Its object hides itself when
// created; a button elsewhere calls `NonmemberJoin`.
#include "engine/Component.h"

#include <cstdint>
#include <string>

namespace tutorials {

class Nonmember : public engine::Behaviour {
public:
    static void describe(engine::TypeInfo<Nonmember>& t);

    // The guest ID for a time: the whole milliseconds since 1970 UTC modulo 100,000,000.
    static std::string guestId(int64_t unixMillis);
    // The login reply's expiry stamp: now plus its "expires_in" seconds when the reply is a JSON
    // object holding that number, else now (the local server answers the bare user key).
    static int64_t expiryTicks(const std::string& reply, int64_t nowTicks);

    void awake() override;

    void CheckVersion();
    void NonmemberJoin();
    void Network_Join();
    void Network_Auth();
    void Network_Login();
    void OnTouch();

    std::string _strId;
    std::string _strPw;
};

}  // namespace tutorials
