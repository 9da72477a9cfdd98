/*
 * Keeps a node's pose and rectangle in step with its parent and children. Pose setters end in
 * SetLocalPose, which marks the cached world matrices of the subtree stale, and WorldMatrix
 * rebuilds one when it is next read. Changes of size or pivot go through SetRect, which moves and
 * resizes the anchored children, and through them the levels below.
 */
#include "platform/scene/node.h"

void Node::SetLocalPose(Vec3 position, const Quat& rotation, Vec3 scale) {
    position_ = position;
    rotation_ = rotation;
    scale_ = scale;
    InvalidateMatrix();
}

Quat Node::Rotation() const {
    return parent_ ? parent_->Rotation() * rotation_ : rotation_;
}

Vec3 Node::Scale() const {
    return parent_ ? parent_->Scale() * scale_ : scale_;
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->ToLocal(position) : position);
}

void Node::SetRotation(const Quat& rotation) {
    SetLocalRotation(glm::normalize(parent_ ? glm::conjugate(parent_->Rotation()) * rotation : rotation));
}

const Mat4& Node::WorldMatrix() const {
    if (matrixStale_) {
        worldMatrix_ = ComposeMatrix(position_, rotation_, scale_);
        // This refreshes the ancestors too, so no up-to-date node sits under a stale one.
        // InvalidateMatrix relies on that to stop early.
        if (parent_) worldMatrix_ = parent_->WorldMatrix() * worldMatrix_;
        matrixStale_ = false;
    }
    return worldMatrix_;
}

Vec3 Node::ToLocal(Vec3 worldPoint) const {
    // Undoes the poses from the top of the tree down instead of inverting the matrix, which has no
    // inverse when a scale is 0.
    Vec3 point = glm::conjugate(rotation_) * ((parent_ ? parent_->ToLocal(worldPoint) : worldPoint) - position_);
    for (int axis = 0; axis < 3; ++axis) point[axis] = scale_[axis] == 0 ? 0 : point[axis] / scale_[axis];
    return point;
}

void Node::InvalidateMatrix() {
    // Everything under a stale node is stale already.
    if (std::exchange(matrixStale_, true)) return;
    for (Node& child : Children()) child.InvalidateMatrix();
}

Node& Node::AddRect(std::string childName, Vec2 position, Vec2 size) {
    Node& child = AddChild(std::move(childName), Vec3(position, 0));
    child.size_ = size;
    return child;
}

Node& Node::AddStretched(std::string childName, Vec2 margin) {
    Node& child = AddRect(std::move(childName), LocalRect().Centre(), size_ - 2.0f * margin);
    child.SetAnchors({0, 0}, {1, 1});
    return child;
}

std::array<Vec3, 4> Node::WorldCorners() const {
    const auto [min, max] = LocalRect();
    return {ToWorld({min.x, min.y, 0}), ToWorld({min.x, max.y, 0}), ToWorld({max.x, max.y, 0}),
            ToWorld({max.x, min.y, 0})};
}

void Node::SetRect(Vec2 size, Vec2 pivot) {
    const Rect old = LocalRect();
    size_ = size;
    pivot_ = pivot;
    if (LocalRect() == old) return;
    for (Node& child : Children()) {
        if (child.anchors_) child.FollowAnchors(old);
    }
}

// Example: a centred parent widens from 100 to 140, so its left edge shifts by -20 and its right
// edge by 20. A child anchored at 0 and 1 grows by 40 and, with a centred pivot, moves by -20 +
// 0.5 * 40 = 0.
void Node::FollowAnchors(const Rect& oldParentRect) {
    const Rect parentRect = parent_->LocalRect();
    const auto shiftOf = [&](Vec2 anchor) {
        return parentRect.min - oldParentRect.min + anchor * (parentRect.Size() - oldParentRect.Size());
    };
    const Vec2 minShift = shiftOf(anchors_->min);
    const Vec2 growth = shiftOf(anchors_->max) - minShift;
    SetLocalPosition(position_ + Vec3(minShift + pivot_ * growth, 0));
    SetSize(size_ + growth);
}
