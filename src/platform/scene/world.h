#pragma once

#include <memory>
#include <vector>

#include "platform/scene/node.h"

/// Holds every node, runs the hooks of their components in hierarchy order, and frees what was destroyed. Only the
/// platform uses it; the game goes through `Node` and `scenes`.
class World {
public:
    World();
    ~World();
    static World& Get();

    /// Parent of the nodes that survive a scene change. They come before the scene in hierarchy order.
    Node& Persistent() { return persistent_; }
    Node& SceneRoot() { return *scene_; }
    /// Destroys the scene's nodes now and builds `scene` in their place.
    void ReplaceScene(const Template& scene);

    void RunFirstFrameHooks();
    void RunPhysicsHooks();
    void RunFrameHooks();
    void RunAnimateHooks();
    void NotifyPause(bool paused);
    /// The scene hears it first, so that what it hands over is there when the long-lived nodes put the run away.
    void NotifyQuit();

    void NoteHierarchyChange() { listsStale_ = true; }
    void DestroyLater(Node& node, float delay);
    void RemoveLater(Component& component) { removals_.push_back(component); }
    void FreeDestroyed();

private:
    using ComponentList = std::vector<Ref<Component>>;
    struct Destruction {
        Ref<Node> node;
        double time;
    };

    void RefreshLists();
    void ListComponents(const Node& node);
    void RunHook(const ComponentList& list, Component::Hook hook, void (Component::*function)());
    void Notify(const std::function<void(Component&)>& notify);
    static void NotifyUnder(Node& root, const std::function<void(Component&)>& notify);
    void FreeChildren(Node& root);
    static void FinishComponents(Node& root);

    Node persistent_{"Persistent"};
    std::unique_ptr<Node> scene_;
    ComponentList unstarted_, stepped_, framed_, animated_;
    bool listsStale_ = false;
    std::vector<Destruction> destructions_;
    ComponentList removals_;
};
