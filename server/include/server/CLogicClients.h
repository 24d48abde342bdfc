#pragma once
// The in-process game server. Every screen that reads or changes the player's records calls
// `simulate` with a request path, a method and a form; the route's rule changes the records
// below, rewrites the touched save files and answers with a string. It lives on the kept-alive
// object "FileData" for the whole run.
//
// The server answers only calls from inside this process and checks no login: it must never be
// reachable from a socket or any other outside channel.
#include "server/DefinedUserHero.h"
#include "server/DefinedUserInfo.h"
#include "server/DefinedUserItem.h"
#include "server/DefinedUserMorvane.h"
#include "server/DefinedUserfollow.h"
#include "server/DrawCandidate.h"
#include "server/Form.h"
#include "server/SaveFolder.h"
#include "server/tributeStage.h"

#include "engine/Component.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace server {

class RuleRandom;

// The save files, by kind.
namespace savefile {
inline constexpr const char* User = "UserInfo.dat";
inline constexpr const char* Hero = "HeroInfo.dat";
inline constexpr const char* Item = "ItemInfo.dat";
inline constexpr const char* Follower = "FollowerInfo.dat";
inline constexpr const char* Morvane = "MorvaneInfo.dat";
inline constexpr const char* Tribute = "TributeInfo.dat";
inline constexpr const char* Coupon = "Coupon.dat";
inline constexpr const char* Review = "ReviewPopup.dat";
}  // namespace savefile

class CLogicClients : public engine::Behaviour {
public:
    enum class HTTPMethod { GET = 0, POST = 2, PUT = 3, DELETE = 4 };

    static void describe(engine::TypeInfo<CLogicClients>& t);
    // The server: the one held, else the first in the loaded scenes, else a new one on a new
    // object "FileData".
    static CLogicClients* Instance();

    // Makes the new user record (from sheet "default") and keeps the object alive across loads.
    void awake() override;

    // Runs one request to its end, file writes included. "" when no route matches, the route's
    // rule is not built, or the request cannot be carried out (logged; nothing changes).
    std::string simulate(const std::string& path, HTTPMethod method, const Form& form = {});
    // Creates the missing basic save files with a new account's records, then reads every save
    // file into the records, so each request starts from what is stored.
    void init();
    // Forgets the records and reads them again from the save files, as a server started now
    // would: the user record starts from the new-account values before its file is read.
    void reloadStored();

    // Login stubs: the user record's key. They check nothing, which is sound only because the
    // server runs inside the game's own process.
    std::string auth() const { return userinfo.key; }
    std::string login(const std::string& token, const std::string& id) const;
    std::string join(const std::string& token, const std::string& id) const;

    // Writes a text as "UserInfo.dat".
    bool writetofile(const std::string& text);
    // "key=value," per field in the form's order; a missing form is an argument error.
    static std::string formString(const Form* form);

    // Save files.
    std::optional<std::string> readStringFromFile(const std::string& name) const { return saves_.readLine(name); }
    bool writeStringToFile(const std::string& text, const std::string& name) { return saves_.writeLine(name, text); }
    std::filesystem::path pathForDocumentsFile(const std::string& name) const { return saves_.path(name); }
    SaveFolder& saves() { return saves_; }
    bool writeUserInfo();
    // Writes the followers, then empties the in-memory list (first run only).
    bool writeFollowerList();
    bool rewriteFollowerList();
    bool rewriteItemList();
    bool rewriteHeroList();
    bool rewriteTributeList();
    static std::string RandomString(int n);

    // Reloads and realm progress (each throws when the file cannot be loaded; nothing changes then).
    std::string InitUserInfo();
    void writeHeroList();
    void writeItemList();
    void WriteTributeList();
    void WriteMorvaneList(int realm);
    std::string LoadMorvaneList();
    bool rewriteMorvneList();

    // False when sheet "default" could not be read at creation; the new account is then not written.
    bool defaultsRead() const { return defaultsRead_; }

    // The rolls of the rules; `setRandom(nullptr)` goes back to the stream "server-rules".
    RuleRandom& random() const;
    void setRandom(RuleRandom* random) { random_ = random; }

    DefinedUserInfo userinfo;
    std::vector<DefinedUserfollow> followinfo;
    std::vector<DefinedUserMorvane> morvaneinfo;
    std::vector<tributeStage> tributeInfo;
    std::vector<DefinedUserHero> heroinfo;
    std::vector<DefinedUserItem> itemInfo;
    std::vector<int> roundrate;
    // Scratch: the candidates of the class a draw hit. Emptied by every request that draws.
    std::vector<DrawCandidate> objects;

private:
    template <class List>
    bool writeList(const char* name, const List& list);

    SaveFolder saves_;
    bool defaultsRead_ = false;
    RuleRandom* random_ = nullptr;
};

const char* methodName(CLogicClients::HTTPMethod m);

}  // namespace server
