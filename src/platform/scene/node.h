#pragma once

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <ranges>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math.h"
#include "platform/scene/component.h"

/// A named function that builds a subtree on the node it is given. Cheap to copy; a default one is empty.
class Template {
public:
    Template() = default;
    Template(std::string name, std::function<void(Node&)> build)
        : recipe_(std::make_shared<Recipe>(Recipe{std::move(name), std::move(build)})) {}

    explicit operator bool() const { return recipe_ != nullptr; }
    const std::string& Name() const { return recipe_->name; }
    void Build(Node& root) const { recipe_->build(root); }

private:
    struct Recipe {
        std::string name;
        std::function<void(Node&)> build;
    };
    std::shared_ptr<const Recipe> recipe_;
};

/// What stays the same when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A place in the scene tree: a pose, a rectangle (for the UI), and the components and children that it owns.
class Node final : public Tracked {
public:
    explicit Node(std::string nodeName) : name(std::move(nodeName)) {}

    std::string name;
    std::string tag;
    int layer = 0;

    // ---- Tree ----

    Node& AddChild(std::string childName, Vec3 localPosition = {});
    /// Builds `source` whole as a new last child named like it; only then do its hooks run. `prepare` may change the
    /// new node (its pose, say) before they do.
    Node& Instantiate(const Template& source, const std::function<void(Node&)>& prepare = {});
    /// The template that built this node, if one did: `parent.Instantiate(row.Source())` makes another row.
    const Template& Source() const { return source_; }

    Node* Parent() const { return parent_; }
    /// Becomes the last child of `parent`; nothing happens when that is the parent already.
    void SetParent(Node& parent, Keep keep = Keep::WorldPose);
    bool IsWithin(const Node& ancestor) const;

    int ChildCount() const { return static_cast<int>(children_.size()); }
    Node& Child(int index) const { return *children_.at(index); }
    /// For `for (Node& child : node.Children())`. The loop must not add, move or reorder these children.
    auto Children() const {
        return children_ | std::views::transform([](const std::unique_ptr<Node>& child) -> Node& { return *child; });
    }
    int SiblingIndex() const;
    /// Later siblings are drawn on top. The index is clamped.
    void SetSiblingIndex(int index);
    void MoveToFront() { SetSiblingIndex(parent_->ChildCount()); }

    /// The descendant at a path of names joined by "/", hidden or not.
    Node* Find(std::string_view path) const;
    /// As `Find`, for a node that the template promises: a missing one is a fatal error.
    Node& At(std::string_view path) const;
    /// The first descendant with that name, at any depth.
    Node* FindDeep(std::string_view descendantName) const;
    /// The names from the top of the scene down to here.
    std::string Path() const;

    // ---- Life ----

    void SetActive(bool active);
    bool ActiveSelf() const { return activeSelf_; }
    /// Shown itself, in a scene, with every ancestor shown.
    bool Active() const { return active_; }

    /// Destroys the subtree at the end of this frame, or of the frame in which `delay` seconds of game time are up.
    void Destroy(float delay = 0);
    /// Moves the node out of its scene, so that it survives scene changes.
    void KeepAcrossScenes();

    // ---- Components ----

    /// On an active node, `OnCreate` and `OnEnable` have run by the time this returns.
    template <typename T, typename... Args>
    T& Add(Args&&... args) {
        return static_cast<T&>(Attach(std::make_unique<T>(std::forward<Args>(args)...)));
    }
    /// The first component that is a `T`, which may also be an interface.
    template <typename T>
    T* Get() const {
        for (const auto& component : components_) {
            if (T* found = dynamic_cast<T*>(component.get())) return found;
        }
        return nullptr;
    }
    template <typename T>
    T& GetOrAdd() {
        T* found = Get<T>();
        return found ? *found : Add<T>();
    }
    /// The `T` on the node at `path` ("" for this node), which the template promises.
    template <typename T>
    T& At(std::string_view path) const {
        T* found = At(path).Get<T>();
        if (!found) ThrowMissing(path, typeid(T).name());
        return *found;
    }
    /// On this node or the nearest ancestor that has one.
    template <typename T>
    T* GetInParents() const {
        T* found = Get<T>();
        return found || !parent_ ? found : parent_->GetInParents<T>();
    }
    /// The first on this node or under it, hidden nodes included.
    template <typename T>
    T* GetInChildren() const {
        if (T* found = Get<T>()) return found;
        for (const auto& child : children_) {
            if (T* found = child->GetInChildren<T>()) return found;
        }
        return nullptr;
    }
    /// All on this node and under it in hierarchy order, hidden nodes included.
    template <typename T>
    std::vector<T*> GetAllInChildren() {
        std::vector<T*> all;
        Visit([&](Node& node) {
            for (const auto& component : node.components_) {
                if (T* found = dynamic_cast<T*>(component.get())) all.push_back(found);
            }
        });
        return all;
    }
    const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

    /// Calls `visit` for this node and every node under it, parents first.
    template <typename Visitor>
    void Visit(const Visitor& visit) {
        visit(*this);
        for (std::size_t i = 0; i < children_.size(); ++i) children_[i]->Visit(visit);
    }

    // ---- Pose: "Local" is relative to the parent, the rest is in the world ----

    Vec3 LocalPosition() const { return position_; }
    Quat LocalRotation() const { return rotation_; }
    Vec3 LocalAngles() const { return ToEuler(rotation_); }
    Vec3 LocalScale() const { return scale_; }
    void SetLocalPosition(Vec3 position) { SetLocalPose(position, rotation_, scale_); }
    void SetLocalRotation(const Quat& rotation) { SetLocalPose(position_, rotation, scale_); }
    void SetLocalAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale) { SetLocalPose(position_, rotation_, scale); }
    void SetLocalScale(float scale) { SetLocalScale(Vec3(scale)); }
    void SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale);

    Vec3 Position() const { return Vec3(WorldMatrix()[3]); }
    Quat Rotation() const;
    Vec3 Angles() const { return ToEuler(Rotation()); }
    Vec3 Scale() const;
    Vec3 Forward() const { return Rotation() * kForward; }
    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void LookAt(Vec3 target) { SetRotation(LookRotation(target - Position())); }
    /// Turns about the node's own axes.
    void Turn(Vec3 degrees) { SetLocalRotation(glm::normalize(rotation_ * FromEuler(degrees))); }

    const Mat4& WorldMatrix() const;
    Vec3 ToWorld(Vec3 localPoint) const { return TransformPoint(WorldMatrix(), localPoint); }
    /// Along an axis that is scaled to nothing, the answer is 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

    // ---- Rectangle, in local units around the node's position ----

    /// A child with a rectangle, centred at `position`.
    Node& AddRect(std::string childName, Vec2 position, Vec2 size);
    /// A child whose rectangle follows this one's, `margin` inside it.
    Node& AddStretched(std::string childName, Vec2 margin = {});

    Vec2 Size() const { return size_; }
    void SetSize(Vec2 size) { SetRect(size, pivot_); }
    /// Where the node's position lies in its rectangle: (0, 0) is bottom left, (1, 1) top right. Centre by default.
    Vec2 Pivot() const { return pivot_; }
    void SetPivot(Vec2 pivot) { SetRect(size_, pivot); }
    /// From now on the rectangle's corners keep their distance from these points of the parent's (given as a pivot
    /// is) when that is resized. A node without anchors keeps its local position and size.
    void SetAnchors(Vec2 bottomLeft, Vec2 topRight) { anchors_ = Rect{bottomLeft, topRight}; }
    Rect LocalRect() const { return {-pivot_ * size_, (1.0f - pivot_) * size_}; }
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

private:
    friend class World;

    Component& Attach(std::unique_ptr<Component> component);
    Node& Adopt(std::unique_ptr<Node> child);
    std::unique_ptr<Node> Detach();
    void UpdateActivity();
    void SpreadActivity(bool parentActive, std::vector<Component*>& affected);
    void InvalidateMatrix();
    void SetRect(Vec2 size, Vec2 pivot);
    void FollowAnchors(const Rect& oldParentRect);
    [[noreturn]] void ThrowMissing(std::string_view path, std::string_view what) const;

    Node* parent_ = nullptr;
    std::vector<std::unique_ptr<Node>> children_;
    std::vector<std::unique_ptr<Component>> components_;
    bool activeSelf_ = true;
    bool active_ = false;
    bool underConstruction_ = false;
    mutable bool matrixStale_ = true;

    Vec3 position_{0};
    Quat rotation_ = kNoRotation;
    Vec3 scale_{1};
    mutable Mat4 worldMatrix_{1};

    Vec2 size_{0};
    Vec2 pivot_{0.5f};
    std::optional<Rect> anchors_;

    Template source_;
};
