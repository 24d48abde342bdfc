/*
 * Registers soundPlayer as a message method that ignores its string, so the message finds a
 * receiver and nothing happens.
 */
#include "bremto/AniSoundPlayer.h"

#include "engine/Describe.h"

namespace models::bremto {

void AniSoundPlayer::describe(engine::TypeInfo<AniSoundPlayer>& t) {
    t.base<engine::Behaviour>();
    t.method("soundPlayer", &AniSoundPlayer::soundPlayer);
}

void AniSoundPlayer::soundPlayer(std::string) {}

}  // namespace models::bremto

ENGINE_DESCRIBED(models::bremto::AniSoundPlayer)
