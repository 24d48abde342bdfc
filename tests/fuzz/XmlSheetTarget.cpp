// XML sheets: the input is the text of one sheet asset, read as the table store reads it.
#include "FuzzSandbox.h"

#include "engine/Module.h"
#include "shell/Module.h"
#include "shell/SheetReader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    fuzz::quietLog();
    shell::Sheet sheet;
    std::string error;
    (void)shell::sheetreader::readXml(fuzz::asText(data, size), sheet, error);
    return 0;
}

void fuzz::registerModules() {
    engine::registerCore();
    shell::registerTypes();
}
