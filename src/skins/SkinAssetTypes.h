#pragma once

#include <memory>

namespace Tarnwick::Engine {
class AudioClip;
class Material;
struct Template;
struct Sprite;
} // namespace Tarnwick::Engine

namespace Tarnwick::Core::Skins {

struct CharacterSkinDefinitionSO;
struct SkinAudioProfileSO;
struct SkinUiProfileSO;
struct SkinVfxProfileSO;
struct SkinVisualProfileSO;

// Skin data shares its assets, so whatever holds one of these keeps it alive. Any of them may be null.
using ClipRef = std::shared_ptr<const Engine::AudioClip>;
using MaterialRef = std::shared_ptr<const Engine::Material>;
using SpriteRef = std::shared_ptr<const Engine::Sprite>;
using TemplateRef = std::shared_ptr<const Engine::Template>;

using SkinDefinitionRef = std::shared_ptr<const CharacterSkinDefinitionSO>;
using AudioProfileRef = std::shared_ptr<const SkinAudioProfileSO>;
using UiProfileRef = std::shared_ptr<const SkinUiProfileSO>;
using VfxProfileRef = std::shared_ptr<const SkinVfxProfileSO>;
using VisualProfileRef = std::shared_ptr<const SkinVisualProfileSO>;

/// The rule of all skin data: the owner's field when it is set, else the baseline's, else null.
template <class Owner, class Reference>
Reference OwnOrBaseline(const Owner& own, const Owner* baseline, Reference Owner::*field) {
    return own.*field || baseline == nullptr ? own.*field : baseline->*field;
}

} // namespace Tarnwick::Core::Skins
