#pragma once

#include "core/tables/constant.h"
#include "platform/ui/canvas.h"

/// The scene's canvas, tagged so that panels and tips are made under it.
inline Node& AddSceneCanvas(Node& scene) {
    Node& canvas = scene.AddChild("Canvas");
    canvas.tag = Tag::Canvas;
    Canvas::AddTo(canvas);
    return canvas;
}
