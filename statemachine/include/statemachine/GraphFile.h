#pragma once
// Graph assets stored as JSON files with the extension ".fsm" under the content's Resources
// folder (the format is in statemachine/README.md). A graph is read once per world and shared
// by every runner that uses it.
#include "engine/JsonFwd.h"
#include "statemachine/StateMachine.h"

#include <memory>
#include <string>

namespace StateMachine {

class GlobalParameterCollection;

class GraphFile {
public:
    static constexpr const char* kExtension = ".fsm";

    // The graph at a resource path (without extension). None when there is no such file;
    // none, with the error logged, when it cannot be read.
    static std::shared_ptr<const StateMachine> Load(const std::string& resourcePath);
    // A parameters-only file; none when missing or unreadable (logged).
    static std::unique_ptr<GlobalParameterCollection> LoadCollection(const std::string& resourcePath);
    // A graph from a parsed document; `file` names it in messages. None when the document is not
    // a graph at all; content errors inside it are logged and the rest is read.
    static std::unique_ptr<StateMachine> Read(const engine::Json& doc, const std::string& file);
};

}  // namespace StateMachine
