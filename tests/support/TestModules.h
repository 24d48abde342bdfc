#pragma once
// The modules a test binary's tests use. Each test folder defines this once (its Modules.cpp),
// calling the registration function of every library it links; the shared test main calls it
// before the tests run.

namespace tests {

void registerModules();

}  // namespace tests
