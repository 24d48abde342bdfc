// JSON sheets: the input is the text of one sheet asset, read both as a plain row list and as
// a skill sheet (rows wrapped in an object), as the table store reads them.
#include "FuzzSandbox.h"

#include "engine/Module.h"
#include "shell/Module.h"
#include "shell/SheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    std::string_view text = fuzz::asText(data, size);
    shell::Sheet rows, wrapped;
    std::string error;
    (void)shell::sheetreader::readJsonRows(text, rows, error);
    (void)shell::sheetreader::readWrappedJson(text, wrapped, error);
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
    shell::registerTypes();
}
