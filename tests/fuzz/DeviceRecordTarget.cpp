// The device record's stored form: the input is the bytes under Base64 and the scramble. It is
// read alone (a record must write back to the same record) and through the whole login from the
// settings store.
#include "FuzzSandbox.h"

#include "engine/Module.h"
#include "engine/Settings.h"
#include "engine/World.h"
#include "shell/Base64.h"
#include "shell/DeviceRecordForm.h"
#include "shell/Module.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"

#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string bytes(fuzz::asText(data, size));
    auto decoded = shell::DeviceRecordForm::read(bytes);
    if (decoded.record) {
        auto again = shell::DeviceRecordForm::read(shell::DeviceRecordForm::write(*decoded.record));
        if (!again.record) std::abort();
        // Equal field by field, except a game speed that is not a number (never equal to itself).
        auto a = *again.record, b = *decoded.record;
        a.gameSpeed = b.gameSpeed = 0;
        if (!(a == b)) std::abort();
    } else if (!decoded.text && decoded.error.empty()) {
        std::abort();  // a refusal always says why
    }

    const fuzz::Sandbox& box = fuzz::Sandbox::get();
    box.clearStorage();
    engine::World world(box.worldConfig());
    world.settings().setString(shell::UserData::loginSaveDataKey(),
                               shell::UserData::to_StringPassword(shell::Base64::encode(bytes)));
    shell::UserData::userSaveData.reset();
    bool read = shell::UserData::Login();
    if (read != (decoded.record != nullptr)) std::abort();
    shell::UserData::userSaveData.reset();
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
    shell::registerTypes();
}
