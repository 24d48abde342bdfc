#pragma once
// The libcurl and libmosquitto functions the network clients call, found when a client first
// needs them: a run that opens no connection never loads the network libraries (nor the
// dozens of encryption and protocol libraries they load in turn). Both tables are filled once,
// on the thread that first asks (the main thread: a client asks before it starts its worker).
#include <curl/curl.h>
#include <mosquitto.h>

namespace engine::net {

// Named apart from the library's own names: curl wraps two of them in checking macros.
struct CurlLibrary {
    decltype(&::curl_global_init) globalInit = nullptr;
    decltype(&::curl_easy_init) easyInit = nullptr;
    decltype(&::curl_easy_setopt) easySetopt = nullptr;
    decltype(&::curl_easy_perform) easyPerform = nullptr;
    decltype(&::curl_easy_getinfo) easyGetinfo = nullptr;
    decltype(&::curl_easy_strerror) easyStrerror = nullptr;
    decltype(&::curl_easy_cleanup) easyCleanup = nullptr;
    // Null (logged once) when the library cannot be opened or lacks a function.
    static const CurlLibrary* get();
};

#define MORVANE_MOSQUITTO_FUNCTIONS(X)                                                              \
    X(mosquitto_lib_init) X(mosquitto_new) X(mosquitto_destroy) X(mosquitto_connect_callback_set)    \
    X(mosquitto_disconnect_callback_set) X(mosquitto_message_callback_set) X(mosquitto_connect_async) \
    X(mosquitto_disconnect) X(mosquitto_loop_start) X(mosquitto_loop_stop) X(mosquitto_publish)      \
    X(mosquitto_subscribe) X(mosquitto_strerror)

struct MosquittoLibrary {
#define MORVANE_MOSQUITTO_SLOT(name) decltype(&::name) name = nullptr;
    MORVANE_MOSQUITTO_FUNCTIONS(MORVANE_MOSQUITTO_SLOT)
#undef MORVANE_MOSQUITTO_SLOT
    // Null (logged once) when the library cannot be opened or lacks a function.
    static const MosquittoLibrary* get();
};

// The functions, once get() gave them.
inline const CurlLibrary& curlCalls() { return *CurlLibrary::get(); }
inline const MosquittoLibrary& mqttCalls() { return *MosquittoLibrary::get(); }

}  // namespace engine::net
