#pragma once
// Why a server request stopped before it changed anything. The dispatcher catches these, logs
// the request's path with the reason and replies "".
#include <stdexcept>
#include <string>

namespace server {

// A form key is missing or its value is not what the rule reads.
class RequestError : public std::runtime_error {
public:
    RequestError(std::string key, const std::string& what) : std::runtime_error(what), key_(std::move(key)) {}
    const std::string& key() const { return key_; }

private:
    std::string key_;
};

// A sheet has no row, column or number where a rule needs one.
class SheetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// A save file holds something the readers cannot load (not JSON, wrong kinds, truncated).
class FileFormatError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace server
