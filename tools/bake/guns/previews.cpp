/*
 * Renders a gun from the player's eye into upright 9:16 pictures, either one at rest or a sheet
 * sampled from its clips; both go through one view, which adds the crosshair.
 */
#include "bake/guns/previews.h"

#include "bake/kit/rasteriser.h"

namespace bake {
namespace {

Picture PlayerView(const Model& model, const Pose& pose, int width) {
    Picture view = Render(model.Posed(pose), {.width = width, .height = width * 16 / 9, .sky = Sky{}});
    view.Draw(Picture(4, 4, Color::Hex(0xE5403A)), view.Width() / 2 - 2, view.Height() / 2 - 2);
    return view;
}

}  // namespace

Picture InHandPreview(const Model& inHand) {
    return PlayerView(inHand, inHand.RestPose(), 396);
}

Picture ClipSheet(const Model& inHand) {
    constexpr int kFrames = 12;
    std::vector<Picture> frames;
    for (const Clip& clip : inHand.clips) {
        for (int frame = 0; frame < kFrames; ++frame) {
            // Dividing by 11 puts the twelfth frame exactly at the clip's end.
            frames.push_back(PlayerView(inHand, inHand.PoseAt(clip, clip.duration * frame / (kFrames - 1)), 162));
        }
    }
    return ContactSheet(frames, kFrames);
}

}  // namespace bake
