/*
 * Serves one world's audio: it resolves paths to cached clips, keeps a journal of audio calls and
 * starts delayed sources from a hook in the render phase. Lengths come from audio.json, read on
 * the first lookup, and sound files from the world's resources; either one is enough for a clip to
 * exist. Sound output is optional and begins once useMixer() has opened a backend.
 */
#include "engine/audio/AudioSystem.h"

#include "engine/ContentChecks.h"
#include "engine/ContentReader.h"
#include "engine/Files.h"
#include "engine/Log.h"
#include "engine/HookOrder.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/MixerBackend.h"
#include "engine/Json.h"
#include "engine/Describe.h"
#include "engine/World.h"

#include <set>

namespace engine {

AudioSystem::AudioSystem(World& w) : world_(w) {
    world_.addHook(Phase::Render, hookOrder::kAudio, [this] { tick(); });
}

AudioSystem& AudioSystem::of(World& w) { return w.service<AudioSystem>(); }

// Unscaled time, so delays and clip ends do not stretch or shrink with the time scale.
double AudioSystem::now() const { return world_.clock().unscaledTime(); }

void AudioSystem::readList() {
    // Set before reading, so a missing or broken list is not read again on every lookup.
    listRead_ = true;
    auto file = world_.contentRoot() / "audio.json";
    LoadContext ctx;
    ctx.file = file.string();
    if (auto doc = ContentReader::readFile(file, ctx)) {
        ContentReader r(*doc, ctx);
        const Json* clips = r.map("clips");
        if (!clips && !r.has("clips")) ctx.error("the audio list is {\"clips\": {path: length, ...}}");
        if (clips) {
            ContentReader list(*clips, ctx, "clips");
            for (auto& [path, len] : clips->items()) {
                // Only lengths of zero or more are stored; a rejected entry leaves its path
                // without a length.
                auto seconds = list.get<float>(path);
                if (seconds && *seconds >= 0) lengths_[path] = *seconds;
                else if (seconds) list.error(path, "a clip length is not negative");
            }
        }
        r.finish();
    }
    world_.addContentErrors(ctx.errors);
}

// Calls readList() directly, so the list is read again even if a lookup has already loaded it.
int checkAudioList(World& w) {
    return countContentErrors(w, [&] { AudioSystem::of(w).readList(); });
}

const std::vector<std::string>& AudioSystem::soundExtensions() {
    static const std::vector<std::string> e{".wav", ".ogg", ".mp3"};
    return e;
}

std::shared_ptr<const AudioClip> AudioSystem::clip(const std::string& path) {
    auto c = findClip(path);
    if (!c) ELOG_ERROR("audio clip '{}' does not exist", path);
    return c;
}

// Found clips are cached, so later lookups share one object; misses are not, and are searched
// again each time. A clip known only from the list has no file, so it makes no sound but still has
// a length.
std::shared_ptr<const AudioClip> AudioSystem::findClip(const std::string& path) {
    if (!listRead_) readList();
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    auto len = lengths_.find(path);
    auto file = world_.resources().findFile(path, soundExtensions());
    if (len == lengths_.end() && !file) return nullptr;
    auto c = std::make_shared<AudioClip>();
    c->path = path;
    // Keeps what follows the last slash: "sfx/door" gives "door". Without a slash, npos + 1 wraps
    // to 0 and the whole path is the name.
    c->name = path.substr(path.find_last_of('/') + 1);
    c->file = file;
    if (len != lengths_.end()) c->length = len->second;
    else ELOG_WARN("audio clip '{}' has no length in audio.json; it counts as 0 s", path);
    clips_[path] = c;
    return c;
}

std::vector<std::shared_ptr<const AudioClip>> AudioSystem::clipsUnder(const std::string& folder) {
    if (!listRead_) readList();
    // Trailing slashes are reduced to exactly one, so "sfx" matches "sfx/door" but not
    // "sfxold/door". An empty folder matches every listed path.
    std::string prefix = folder;
    while (!prefix.empty() && prefix.back() == '/') prefix.pop_back();
    if (!prefix.empty()) prefix += '/';
    // The set merges paths found both in the list and on disk, and returns the clips in sorted
    // path order.
    std::set<std::string> paths;
    for (auto& [path, len] : lengths_)
        if (path.size() > prefix.size() && path.compare(0, prefix.size(), prefix) == 0) paths.insert(path);
    for (auto& path : world_.resources().list(folder, soundExtensions())) paths.insert(path);
    std::vector<std::shared_ptr<const AudioClip>> out;
    for (auto& path : paths)
        if (auto c = findClip(path)) out.push_back(std::move(c));
    return out;
}

// If opening fails, the backend stays as it was.
bool AudioSystem::useMixer() {
    auto m = MixerBackend::open();
    if (!m) return false;
    backend_ = std::move(m);
    return true;
}

void AudioSystem::record(AudioCall c) {
    ELOG_INFO("audio at {:.3f} s: {} '{}' on '{}' (volume {:.2f}{})", c.time, c.action, c.clip, c.source, c.volume,
              c.delay > 0 ? fmt::format(", after {:.3f} s", c.delay) : std::string());
    journal_.push_back(std::move(c));
}

void AudioSystem::tick() {
    if (pending_.empty()) return;
    // Works on a copy because startDue() unschedules the source, which changes pending_ during the
    // loop. The references are tested before use, so an empty one is skipped.
    std::vector<Ref<AudioSource>> due(pending_.begin(), pending_.end());
    for (auto& s : due)
        if (s) s->startDue();
}

}  // namespace engine
