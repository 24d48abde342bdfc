#pragma once
// The binary form the device record is stored in (before Base64 and the scramble): a small
// versioned format of our own. Every value is little-endian; the reader checks every length and
// count against the bytes that are left, and ignores bytes after the value.
//
//   "MVDR", version byte (1), kind byte: 1 a text, 2 a device record
//   text:   u32 length, bytes
//   record: texts uuid, id, pw, accessToken; item dictionary and follower dictionary (u32 count,
//           then text key and i32 slot each); tower list (presence byte 0/1, u32 count, i32 each);
//           switch bytes effect, bgm, push (0 or 1); gameSpeed (IEEE single); i32 language
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace shell {

class UserSaveData;

class DeviceRecordForm {
public:
    static constexpr std::string_view kMagic = "MVDR";
    static constexpr unsigned char kVersion = 1;

    // One decoded value: a record, a text, or (when both are empty) the reason it could not be read.
    struct Decoded {
        std::shared_ptr<UserSaveData> record;
        std::optional<std::string> text;
        std::string error;
    };

    static std::string write(const UserSaveData& record);
    static std::string write(std::string_view text);
    static Decoded read(std::string_view bytes);
};

}  // namespace shell
