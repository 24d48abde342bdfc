#pragma once
// One mail of the user record's mail box.
#include "engine/JsonFwd.h"

#include <cstdint>
#include <optional>
#include <string>

namespace server {

class JsonWriter;

class DefundedUserMail {
public:
    DefundedUserMail() = default;
    DefundedUserMail(std::string m_key, int type, std::string subject, std::string content, int receivetype,
                     int reciveindex, int recivecount, int64_t regdate);

    void write(JsonWriter& w) const;
    engine::Json toJson() const;
    // As the user-record reader loads it: "key" is not read back; "regdate" is parsed from its text.
    static DefundedUserMail fromJson(const engine::Json& o);

    std::string m_key;
    std::optional<std::string> key;
    int type = 0;
    std::string subject;
    std::string content;
    int receivetype = 0;
    int reciveindex = 0;
    int recivecount = 0;
    int64_t regdate = 0;
};

}  // namespace server
