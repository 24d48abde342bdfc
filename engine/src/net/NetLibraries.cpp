/*
 * Loads libcurl and libmosquitto at run time and fills a table of function pointers for each.
 * get() runs the matching opener on its first call and remembers the answer, null included, so a
 * failed load is not tried again. A table is handed out when every function in it was bound.
 */
#include "NetLibraries.h"

#include "engine/Log.h"
#include "engine/SharedLibrary.h"

namespace engine::net {

namespace {

const CurlLibrary* openCurl() {
    // Allocated and not freed, so the table stays usable during static destruction at exit.
    static SharedLibrary& lib = *new SharedLibrary{"libcurl.so.4", "libcurl-gnutls.so.4", "libcurl.so"};
    static CurlLibrary& t = *new CurlLibrary;
    // Every name is bound even after one is missing, as for the other libraries.
    bool ok = true;
    // bind() stands left of &&, as the other order would skip it once ok is false.
    ok = lib.bind(t.globalInit, "curl_global_init") && ok;
    ok = lib.bind(t.easyInit, "curl_easy_init") && ok;
    ok = lib.bind(t.easySetopt, "curl_easy_setopt") && ok;
    ok = lib.bind(t.easyPerform, "curl_easy_perform") && ok;
    ok = lib.bind(t.easyGetinfo, "curl_easy_getinfo") && ok;
    ok = lib.bind(t.easyStrerror, "curl_easy_strerror") && ok;
    ok = lib.bind(t.easyCleanup, "curl_easy_cleanup") && ok;
    if (!ok) {
        ELOG_ERROR("the HTTP library cannot be used: {}", lib.error());
        return nullptr;
    }
    return &t;
}

const MosquittoLibrary* openMosquitto() {
    static SharedLibrary& lib = *new SharedLibrary{"libmosquitto.so.1", "libmosquitto.so"};
    static MosquittoLibrary& t = *new MosquittoLibrary;
    bool ok = true;
// For mosquitto_new this expands to ok = lib.bind(t.mosquitto_new, "mosquitto_new") && ok;
#define MORVANE_MOSQUITTO_ONE(name) ok = lib.bind(t.name, #name) && ok;
    MORVANE_MOSQUITTO_FUNCTIONS(MORVANE_MOSQUITTO_ONE)
#undef MORVANE_MOSQUITTO_ONE
    if (!ok) {
        ELOG_ERROR("the MQTT library cannot be used: {}", lib.error());
        return nullptr;
    }
    return &t;
}

}  // namespace

const CurlLibrary* CurlLibrary::get() {
    static const CurlLibrary* table = openCurl();
    return table;
}

const MosquittoLibrary* MosquittoLibrary::get() {
    static const MosquittoLibrary* table = openMosquitto();
    return table;
}

}  // namespace engine::net
