#include "platform/scene/scenes.h"

#include <algorithm>
#include <cctype>

#include <fmt/format.h>
#include <malloc.h>

#include "platform/error.h"
#include "platform/render/model.h"
#include "platform/scene/world.h"

namespace scenes {
namespace {

struct Definition {
    Template scene;
    std::vector<std::string> models;
};

struct Pending {
    Definition definition;
    std::shared_ptr<SceneLoad> load;
    std::size_t modelsLoaded = 0;
};

std::vector<Definition> definitions;
std::optional<Pending> pending;
FailureHandler onFailure;

/// A scene made from an empty template, which stands in for one that could not be made.
const Template& Nothing() {
    static const Template nothing{"Nothing", [](Node&) {}};
    return nothing;
}

const Definition* FindDefinition(std::string_view name) {
    const auto lower = [](unsigned char letter) { return std::tolower(letter); };
    for (const Definition& definition : definitions) {
        if (std::ranges::equal(definition.scene.Name(), name, {}, lower, lower)) return &definition;
    }
    return nullptr;
}

/// Unloads the models of every scene but `next` and the current one, unless these share them.
void MakeWayFor(const Definition& next) {
    const Definition* current = FindDefinition(CurrentName());
    const auto uses = [](const Definition* scene, const std::string& model) {
        return scene && std::ranges::find(scene->models, model) != scene->models.end();
    };
    for (const Definition& other : definitions) {
        for (const std::string& model : other.models) {
            if (!uses(&next, model) && !uses(current, model)) UnloadModel(model);
        }
    }
    malloc_trim(0);
}

Node* FindActive(Node& parent, std::string Node::*field, std::string_view value) {
    for (Node& child : parent.Children()) {
        if (!child.ActiveSelf()) continue;
        if (child.*field == value) return &child;
        if (Node* found = FindActive(child, field, value)) return found;
    }
    return nullptr;
}

Node* FindAnywhere(std::string Node::*field, std::string_view value) {
    Node* found = FindActive(Persistent(), field, value);
    return found ? found : FindActive(Root(), field, value);
}

}  // namespace

void Register(Template scene, std::vector<std::string> models) {
    definitions.push_back({std::move(scene), std::move(models)});
}

void OnFailure(FailureHandler handler) {
    onFailure = std::move(handler);
}

bool Exists(std::string_view name) {
    return FindDefinition(name) != nullptr;
}

void Load(std::string_view name) {
    LoadInBackground(name);
    pending->definition.models.clear();
}

std::shared_ptr<SceneLoad> LoadInBackground(std::string_view name) {
    const Definition* definition = FindDefinition(name);
    if (!definition) throw FatalError(fmt::format("There is no scene \"{}\". Build the game again.", name));
    if (!definition->models.empty()) MakeWayFor(*definition);
    pending = Pending{*definition, std::make_shared<SceneLoad>()};
    return pending->load;
}

const std::string& CurrentName() {
    return Root().name;
}

Node& Root() {
    return World::Get().SceneRoot();
}

Node& Persistent() {
    return World::Get().Persistent();
}

Node* FindByTag(std::string_view tag) {
    return FindAnywhere(&Node::tag, tag);
}

Node* FindByName(std::string_view name) {
    return FindAnywhere(&Node::name, name);
}

namespace {

void AdvancePending() {
    // One model a frame, not a thread: a load then takes the same number of frames on every machine.
    const auto& models = pending->definition.models;
    if (pending->modelsLoaded < models.size()) {
        LoadModel(models[pending->modelsLoaded++]);
        pending->load->progress = SceneLoad::kReady * pending->modelsLoaded / (models.size() + 1);
        return;
    }
    pending->load->progress = SceneLoad::kReady;
    if (!pending->load->allowActivation) return;

    const Pending finished = *std::exchange(pending, std::nullopt);
    finished.load->progress = 1;
    finished.load->done = true;
    try {
        World::Get().ReplaceScene(finished.definition.scene);
    } catch (const FatalError&) {
        // No hook may run on half a scene.
        World::Get().ReplaceScene(Nothing());
        throw;
    }
    malloc_trim(0);  // What the old scene took goes back to the system.
}

}  // namespace

void Advance() {
    if (!pending) return;
    const std::string name = pending->definition.scene.Name();
    try {
        AdvancePending();
    } catch (const FatalError& error) {
        pending.reset();
        if (!onFailure) throw;
        onFailure(name, error);
        // What the handler loads instead is made at once, so that no frame shows the scene that failed.
        if (pending && pending->definition.models.empty()) Advance();
    }
}

void Clear() {
    definitions.clear();
    pending.reset();
    onFailure = {};
}

}  // namespace scenes
