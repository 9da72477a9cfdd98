#pragma once

#include <string>
#include <vector>

#include "platform/math.h"

/// A moment in a clip at which the components of the animated node are told something.
struct ClipEvent {
    float time = 0;
    std::string function;
    std::string argument;
};

/// Implemented by a component that wants the events of the clips played on its node.
class ClipEventListener {
public:
    virtual void OnClipEvent(const ClipEvent& event) = 0;

protected:
    ~ClipEventListener() = default;
};

/// Keyed poses for nodes, which it finds by name under the animated one.
struct Clip {
    template <typename T>
    struct Keys {
        std::vector<float> times;
        std::vector<T> values;
    };
    struct Track {
        std::string node;
        Keys<Vec3> position;
        Keys<Quat> rotation;
        Keys<Vec3> scale;
    };

    std::string name;
    float length = 0;
    bool loop = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events;
};
