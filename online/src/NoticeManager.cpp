/*
 * Keeps a shared list of notice texts fed from two sources: messages taken from an MQTT client and
 * the rows of sheet "notice" that are open now. Starting the component schedules MQTTRecv, which
 * repeats until a client has started, then fills the list from the sheet and cancels its own
 * repetition. From then on update moves arrived messages into the list. Client and list are
 * static, so they outlive a destroyed component; shutdown is what releases them.
 */
#include "online/NoticeManager.h"

#include "cutscenes/RN_Mgr.h"
#include "engine/Describe.h"
#include "engine/Log.h"
#include "engine/Text.h"
#include "engine/World.h"
#include "engine/net/MqttClient.h"
#include "shell/AutoXmlParser.h"
#include "shell/UserData.h"
#include "shell/UserSaveData.h"
#include "shell/VelLib.h"

#include <optional>

namespace online {

const std::string NoticeManager::topic = "/";
std::vector<std::string> NoticeManager::listMqttMsg;
bool NoticeManager::isInit = false;
std::unique_ptr<engine::net::MqttClient> NoticeManager::mqtt_client;

namespace {

constexpr int kQos = 1;


// The length of the UTF-8 sequence at `i`, or 0 when it is not a well-formed one.
size_t sequenceLength(const std::string& s, size_t i) {
    const auto c = static_cast<unsigned char>(s[i]);
    // The lead byte's high bits give the length: 0xxxxxxx is 1, 110xxxxx is 2, 1110xxxx is 3,
    // 11110xxx is 4. A continuation byte in lead position gives 0.
    size_t n = c < 0x80 ? 1 : (c >> 5) == 0x6 ? 2 : (c >> 4) == 0xE ? 3 : (c >> 3) == 0x1E ? 4 : 0;
    if (n == 0 || i + n > s.size()) return 0;
    // The mask keeps the lead byte's payload bits. For E2 82 AC, n is 3 and the mask 0x0F, leaving
    // 2; the loop then adds six bits per byte, giving 0x82 and finally 0x20AC.
    uint32_t cp = n == 1 ? c : c & (0x7F >> n);
    for (size_t k = 1; k < n; ++k) {
        const auto cc = static_cast<unsigned char>(s[i + k]);
        if ((cc >> 6) != 0x2) return 0;
        cp = (cp << 6) | (cc & 0x3F);
    }
    static const uint32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
    // Refuses values written longer than needed, such as C0 80, which decodes to 0 although two
    // bytes start at 0x80, as well as surrogates and values past the Unicode range.
    if (cp < least[n] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
    return n;
}

std::string decodeUtf8(const std::string& bytes) {
    std::string out;
    for (size_t i = 0; i < bytes.size();) {
        const size_t n = sequenceLength(bytes, i);
        if (n == 0) {
            // Puts U+FFFD for one bad byte and moves on by one, so decoding picks up at the next
            // valid lead byte. A text cut off after E2 82 ends in two such marks.
            out += "\xEF\xBF\xBD";
            ++i;
        } else {
            out.append(bytes, i, n);
            i += n;
        }
    }
    return out;
}

}  // namespace

void NoticeManager::describe(engine::TypeInfo<NoticeManager>& t) {
    t.base<engine::Behaviour>();
    t.method("MQTTRecv", &NoticeManager::MQTTRecv);
    t.method("setNoticeMessage", &NoticeManager::setNoticeMessage);
}

void NoticeManager::start() {
    cutscenes::RN_Mgr::SystemLog("Start NoticeManager");
    // The channel is off unless the setting is exactly 1; a missing setting counts as 0.
    if (world().settings().getInt("noticeChannel", 0) != 1) return;
    init();
    invokeRepeating("MQTTRecv", 0, 1);
}

void NoticeManager::update() {
    if (!mqtt_client) return;
    for (const auto& message : mqtt_client->takeMessages()) addMessage(message.payload);
}

void NoticeManager::onDestroy() { cancelInvoke(); }

bool NoticeManager::hasClient() { return mqtt_client != nullptr; }

bool NoticeManager::connected() { return mqtt_client && mqtt_client->connected(); }

void NoticeManager::shutdown() {
    mqtt_client.reset();
    listMqttMsg.clear();
    // With this false MQTTRecv returns early, so no new client is made until it is set again.
    isInit = false;
}

void NoticeManager::MQTTRecv() {
    const auto& record = shell::UserData::userSaveData;
    // The user record must exist because its id is handed to the client; until then a call does
    // nothing and the next repetition looks again.
    if (!isInit || mqtt_client || !record) return;
    const std::string host = world().settings().getString("noticeHost", "notice.morvane.invalid");
    const int port = world().settings().getInt("noticePort", 1883);
    auto client = std::make_unique<engine::net::MqttClient>(record->Id());
    client->addSubscription(topic, kQos);
    std::string error;
    if (!client->start(host, port, error)) {
        // Stays repeatable: the next call tries again.
        ELOG_WARN("notice channel: cannot connect to {}:{}: {}", host, port, error);
        return;
    }
    // Stored only after a successful start, since a non-null client makes MQTTRecv return early
    // and update begin reading.
    mqtt_client = std::move(client);
    // Emptied before the sheet is read, so the open notices come first and arriving messages
    // follow them.
    listMqttMsg.clear();
    setNoticeMessage();
    cancelInvoke("MQTTRecv");
}

void NoticeManager::MQTTSend(const std::string& text) {
    if (!mqtt_client || !mqtt_client->connected()) return;
    if (!mqtt_client->publish(topic, decodeUtf8(text), kQos, false)) ELOG_WARN("notice channel: a notice was not sent");
}

void NoticeManager::addMessage(const std::string& bytes) {
    // New texts go to the back, so trimming from the front drops the oldest.
    listMqttMsg.push_back(decodeUtf8(bytes));
    while (listMqttMsg.size() > kMaxMessages) listMqttMsg.erase(listMqttMsg.begin());
}

void NoticeManager::setNoticeMessage() {
    const auto* tables = shell::AutoXmlParser::Instance.get();
    if (!tables) return;
    const int64_t now = shell::VelLib::getNowTimeYYMMDD();
    const int rows = static_cast<int>(tables->getSheetAttributeList("notice", "index").size());
    // Rows are looked up by key, not position, so the index column has to run from 1 to the row
    // count.
    for (int key = 1; key <= rows; ++key) {
        const std::string index = std::to_string(key);
        const auto open = engine::text::parseInt64(tables->getAttributeFind("notice", "index", index, "iopentime"));
        const auto close = engine::text::parseInt64(tables->getAttributeFind("notice", "index", index, "iclosetime"));
        if (!open || !close) {
            ELOG_ERROR("content error: \"notice\" row with index {} has no hour stamps", key);
            continue;
        }
        // Both ends count: a notice shows at its opening stamp and still at its closing stamp.
        if (*open <= now && now <= *close)
            listMqttMsg.push_back(tables->getAttributeFind("notice", "index", index, "noticetitle"));
    }
}

}  // namespace online

ENGINE_DESCRIBED(online::NoticeManager)
