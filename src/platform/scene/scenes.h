#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/error.h"
#include "platform/scene/node.h"

/// A scene being prepared in the background.
struct SceneLoad {
    /// Where `progress` rests once the scene is ready and only waits for its activation.
    static constexpr float kReady = 0.9f;

    float progress = 0;
    bool allowActivation = true;
    bool done = false;
};

/// The scenes of the game and the change from one to the next. A change happens between two frames: the old scene is
/// destroyed, then the new one is built whole and its hooks run. Names are compared without regard to case.
namespace scenes {

/// A scene is a template whose node is the scene's root. `models` are its own: a background load reads them
/// beforehand, and they make way for those of the next scene that has any.
void Register(Template scene, std::vector<std::string> models = {});
bool Exists(std::string_view name);

/// Called when a scene cannot be made for a missing or damaged file, whether in its background load or while it is
/// built; it may load another. The failed scene is not shown. Without a handler, or when the handler throws, the
/// error ends the program.
using FailureHandler = std::function<void(std::string_view scene, const FatalError& error)>;
void OnFailure(FailureHandler handler);

/// Changes to the scene before the next frame. It replaces any load under way.
void Load(std::string_view name);
std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name);

const std::string& CurrentName();
/// The parent of the current scene's top-level nodes.
Node& Root();
/// The parent of the nodes that survive a scene change.
Node& Persistent();

/// The first active node with that tag or name, in hierarchy order.
Node* FindByTag(std::string_view tag);
Node* FindByName(std::string_view name);

/// The part of a frame that advances a load.
void Advance();
void Clear();

}  // namespace scenes
