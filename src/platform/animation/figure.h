#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/curve.h"
#include "platform/graphics/picture.h"

namespace hedgerow {

/// How far one bone is from its rest pose, in the picture's pixels and in degrees clockwise.
struct BonePose {
    float x = 0;
    float y = 0;
    float rotate = 0;
    float scale = 1;
    float scale_x = 1;
    float scale_y = 1;
    float alpha = 1;
};

/// One movement of a figure, and the events that it raises on the way.
struct Animation {
    struct Track {
        std::size_t bone;
        float BonePose::*channel;
        Curve curve;
    };
    struct DisplayTrack {
        std::size_t slot;
        Curve curve;
    };
    struct Event {
        float phase;
        std::string name;
    };

    std::string name;
    float length = 1;
    float fade = 0.12f;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<DisplayTrack> display_tracks;
    std::vector<Event> events;  ///< In order.
};

/// A jointed drawing: the groups of `name.svg` on the bones of `name.rig.yaml`.
struct Figure {
    /// Lets a pose live on the stack.
    static constexpr std::size_t max_bones = 96;

    struct Bone {
        std::string name;
        std::size_t parent = 0;
        Vec2 pivot;
    };
    struct Slot {
        std::string name;
        std::size_t bone = 0;
        std::vector<const Picture*> displays;
        int rest_display = -1;
    };

    std::string name;
    std::vector<Bone> bones;  ///< The root first, and each after its parent.
    std::vector<Slot> slots;  ///< Back to front.
    std::vector<Animation> animations;

    static Figure load(const Library& library, const std::string& name);

    const Animation* find_animation(std::string_view wanted) const;
    const Slot* find_slot(std::string_view wanted) const;
};

}  // namespace hedgerow
