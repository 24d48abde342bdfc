/*
 * Holds the player's records in memory and serves requests on them inside the program itself. A
 * request enters through simulate, RouteTable finds its handler, and the handler works on the
 * lists kept here and saves them through the write methods. Before that, awake sets up the save
 * folder and a default user, and init brings in the stored records or a new account. Account
 * creation, reloading and realm progress live in other classes, to which the short methods near
 * the end forward.
 */
#include "server/CLogicClients.h"

#include "server/JsonFields.h"
#include "server/MorvaneProgress.h"
#include "server/NewAccount.h"
#include "server/RecordKeys.h"
#include "server/RecordReload.h"
#include "server/RouteTable.h"
#include "server/RuleRandom.h"
#include "server/ServerErrors.h"
#include "server/ServerSheets.h"
#include "engine/Log.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "engine/Settings.h"
#include "engine/World.h"

#include <stdexcept>

namespace server {

namespace {
// The one server that Instance hands out; it is filled on the first call and looked up again
// whenever the reference yields null.
engine::Ref<CLogicClients> g_instance;

std::optional<UserDefaults> readUserDefaults(engine::Settings& settings) {
    UserDefaults d;
    try {
        d.gold = ServerSheets::intAt("default", "igold", 0);
        d.honor = ServerSheets::intAt("default", "ihonor", 0);
        d.fameRatings = ServerSheets::intAt("default", "ifame", 0);
        d.diamond = ServerSheets::intAt("default", "idiamond", 0);
        d.statePoint = ServerSheets::intAt("default", "istat", 0);
        d.skillPoint = ServerSheets::intAt("default", "iskill", 0);
        d.plunderTicket = ServerSheets::intAt("default", "iplunder", 0);
        d.raidTicket = ServerSheets::intAt("default", "iraid", 0);
    } catch (const SheetError& e) {
        // One unreadable cell gives up the whole set, so the caller gets either complete defaults
        // or none. Only SheetError is handled here; other exceptions pass on.
        ELOG_ERROR("the new-account values cannot be read: {}", e.what());
        return std::nullopt;
    }
    d.registrationId = settings.getString("registrationId", "");
    return d;
}
}  // namespace

void CLogicClients::describe(engine::TypeInfo<CLogicClients>& t) { t.base<engine::Behaviour>(); }

CLogicClients* CLogicClients::Instance() {
    if (auto* held = g_instance.get()) return held;
    auto& world = engine::World::current();
    // A server already in the world is taken before a new one is created, so that its records are
    // used instead of a second, separate set.
    auto found = world.findObjectsOfType<CLogicClients>(true);
    CLogicClients* server = nullptr;
    if (!found.empty()) {
        server = found.front();
    } else {
        server = world.createObject("FileData")->addComponent<CLogicClients>();
    }
    g_instance = server;
    return server;
}

void CLogicClients::awake() {
    world().dontDestroyOnLoad(gameObject());
    // The folder must be set before any write method runs, since they all go through saves_.
    saves_ = SaveFolder(world().storageDir());
    auto defaults = readUserDefaults(world().settings());
    // Remembers whether the sheet could be read, because userinfo is built in both cases and does
    // not show by itself that it holds fallback values.
    defaultsRead_ = defaults.has_value();
    userinfo = DefinedUserInfo(defaults.value_or(UserDefaults{}));
}

std::string CLogicClients::simulate(const std::string& path, HTTPMethod method, const Form& form) {
    return RouteTable::instance().dispatch(*this, path, method, form);
}

void CLogicClients::init() {
    // Files whose records cannot be loaded are kept aside first, so the new account replaces them;
    // then the records start from what is stored, so no change rewrites a file from defaults.
    RecordReload::stored(*this);
    NewAccount::init(*this);
    RecordReload::stored(*this);
}

void CLogicClients::reloadStored() {
    // Starts again from the defaults, so changes to userinfo that were not saved are dropped.
    // Unlike awake, this leaves defaultsRead_ as it was.
    userinfo = DefinedUserInfo(readUserDefaults(world().settings()).value_or(UserDefaults{}));
    RecordReload::stored(*this);
}

// Both arguments are ignored: login and join answer with the key of the one user held in memory.
std::string CLogicClients::login(const std::string&, const std::string&) const { return userinfo.key; }
std::string CLogicClients::join(const std::string&, const std::string&) const { return userinfo.key; }

bool CLogicClients::writetofile(const std::string& text) { return writeStringToFile(text, savefile::User); }

std::string CLogicClients::formString(const Form* form) {
    // A null form throws; an empty one gives an empty text. Each pair ends in a comma, the last
    // included, so a single pair id and 7 gives "id=7,".
    if (!form) throw std::invalid_argument("formString needs a form");
    std::string out;
    for (auto& [k, v] : *form) out += k + "=" + v + ",";
    return out;
}

bool CLogicClients::writeUserInfo() { return saves_.writeLine(savefile::User, userinfo.render()); }

template <class List>
bool CLogicClients::writeList(const char* name, const List& list) {
    // Starts as an array, so an empty list is still written as an array and not as null. The
    // result is that of the file write.
    engine::Json a = engine::Json::array();
    for (auto& r : list) a.push_back(r.toJson());
    return saves_.writeLine(name, jsonf::render(a));
}

bool CLogicClients::writeFollowerList() {
    bool ok = writeList(savefile::Follower, followinfo);
    // The list is emptied whether or not the write succeeded. Code that goes on using the
    // followers calls rewriteFollowerList instead.
    followinfo.clear();
    return ok;
}

bool CLogicClients::rewriteFollowerList() { return writeList(savefile::Follower, followinfo); }
bool CLogicClients::rewriteItemList() { return writeList(savefile::Item, itemInfo); }
bool CLogicClients::rewriteHeroList() { return writeList(savefile::Hero, heroinfo); }
bool CLogicClients::rewriteTributeList() { return writeList(savefile::Tribute, tributeInfo); }
bool CLogicClients::rewriteMorvneList() { return writeList(savefile::Morvane, morvaneinfo); }

RuleRandom& CLogicClients::random() const {
    // A source set in random_ decides the rolls when there is one; otherwise all servers share
    // this one, created on the first call.
    static RuleRandom streamRolls;
    return random_ ? *random_ : streamRolls;
}

std::string CLogicClients::RandomString(int n) { return RecordKeys::randomString(n); }

std::string CLogicClients::InitUserInfo() { return RecordReload::user(*this); }
void CLogicClients::writeHeroList() { NewAccount::writeHeroList(*this); }
void CLogicClients::writeItemList() { NewAccount::writeItemList(*this); }
void CLogicClients::WriteTributeList() { NewAccount::WriteTributeList(*this); }
void CLogicClients::WriteMorvaneList(int realm) { MorvaneProgress::write(*this, realm); }
std::string CLogicClients::LoadMorvaneList() { return MorvaneProgress::load(*this); }

const char* methodName(CLogicClients::HTTPMethod m) {
    switch (m) {
        case CLogicClients::HTTPMethod::GET: return "GET";
        case CLogicClients::HTTPMethod::POST: return "POST";
        case CLogicClients::HTTPMethod::PUT: return "PUT";
        case CLogicClients::HTTPMethod::DELETE: return "DELETE";
    }
    // Reached only by a value the switch does not name.
    return "?";
}

}  // namespace server

ENGINE_DESCRIBED(server::CLogicClients)
