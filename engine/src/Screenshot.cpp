/*
 * Passes screenshot requests to the callback set with setTaker; with none set, take() logs an
 * error and returns false. True means only that the callback ran, not that a file was written.
 */
#include "engine/Screenshot.h"

#include "engine/Log.h"

namespace engine {

namespace {
Screenshot::Taker& taker() {
    static Screenshot::Taker t;
    return t;
}
}  // namespace

void Screenshot::setTaker(Taker take) { taker() = std::move(take); }

bool Screenshot::available() { return static_cast<bool>(taker()); }

bool Screenshot::take(World& w, const std::string& file, int superSize, int shrink) {
    if (!taker()) {
        ELOG_ERROR("no drawing to take screenshot '{}' from", file);
        return false;
    }
    taker()(w, file, superSize, shrink);
    return true;
}

}  // namespace engine
