#pragma once
// The login manager: a plain object made on first use and kept for the run. It runs the
// game-services login and the social login against the local server, keeps the login type ("g"
// or "f") and the user key the server answers, and continues into the game through
// `UserData::LoginSuccess`. While a login is under way every further attempt is ignored.
#include "shell/CustomDelegate.h"

#include <string>

namespace shell {

class Login_Mgr {
public:
    // Settings entries of the game-services account id and access token (empty by default; the
    // local server ignores both). Never logged.
    static constexpr const char* kAccountIdKey = "gameServicesAccountId";
    static constexpr const char* kAccessTokenKey = "gameServicesAccessToken";
    // Settings int: when not 0 the social sign-in stand-in fails instead of completing.
    static constexpr const char* kSocialSignInFailsKey = "socialSignInFails";

    static Login_Mgr* _Instance();
    // Forgets the manager (tests start each run afresh).
    static void reset();

    void GooglePlayGamesLogin(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene);
    void FacebookInit(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene);
    // Continues a social login once the account is signed in.
    void FacebookLogin();
    void networkJoin();
    void networkLogin();

    const std::string& LoginType() const { return _strLoginType; }
    const std::string& Key() const { return _strKey; }
    const std::string& UserID() const { return _strID; }
    const std::string& AccessToken() const { return _strAccessToken; }
    bool isLogining() const { return _bLogining; }

private:
    bool begin(CustomDelegate delSuccess, CustomDelegate delFailed, bool bLoginScene, const char* type);
    void activateSignInPlugin();
    void socialSignIn();

    bool _bLogining = false;
    CustomDelegate _delSuccess;
    CustomDelegate _delFailed;
    bool _bLoginScene = false;
    std::string _strLoginType;
    std::string _strKey;
    std::string _strID;
    std::string _strAccessToken;
};

}  // namespace shell
