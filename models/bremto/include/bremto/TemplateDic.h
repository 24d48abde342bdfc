#pragma once
// Name-to-template dictionaries of the small inspector-filled registries, and the shared step
// that fills one from an editor array of template paths.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {
struct Template;
}

namespace models::bremto {

using TemplateDic = std::map<std::string, std::shared_ptr<const engine::Template>, std::less<>>;

// The object name of a template: its root's "name", else the last part of its path.
std::string templateObjectName(const engine::Template& t);

// Adds each template of `paths` under its object name, in order. Empty entries (no template set)
// are skipped; a path that loads nothing, or a second template of one name (the first stays), is
// a logged content error naming `owner`.
void fillTemplateDic(const std::vector<std::string>& paths, TemplateDic& out, const std::string& owner);

}  // namespace models::bremto
