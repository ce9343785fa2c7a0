#pragma once

#include <functional>
#include <list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/animation/figure.h"
#include "platform/graphics/drawable.h"

namespace hedgerow {

/// A place in an animation.
struct Playhead {
    const Animation* animation = nullptr;
    double phase = 0;
};

/// Shown as the animation's name; it cannot be written.
template <>
struct Codec<Playhead> {
    static Playhead read(const Node& node, const Resolver&) { node.fail("can only be read"); }
    static Value show(const Playhead& head) { return head.animation ? Value{head.animation->name} : Value{}; }
};

/// Shows a figure and plays its animations. It can be driven before it has started, and naming an animation,
/// slot or display that the figure lacks is a logged error that changes nothing.
class Armature final : public Drawable {
public:
    const Figure* figure = nullptr;
    Color color;
    std::string name;
    /// The animation to begin with, unless another has been asked for by the start.
    std::string plays;

    /// Cuts to the animation's beginning.
    void play(std::string_view animation);
    /// Plays it that many times, or with 0 for ever, whatever its rig says.
    void play(std::string_view animation, int count);
    /// Blends into the animation's beginning, also when it is the one playing.
    void fade_in(std::string_view animation);
    /// The one playing or holding its last pose; empty before the first.
    std::string_view animation() const;

    /// A negative or non-finite scale counts as 0.
    void set_time_scale(float scale);
    float time_scale() const { return time_scale_; }

    /// -1 hides the slot. It holds whenever the playing animation does not key the slot.
    void show(std::string_view slot, int display_index);
    /// Names the only animation that may key the slot; empty lets any.
    void set_controller(std::string_view slot, std::string_view animation);
    int display_index(std::string_view slot) const;

    /// Adds a listener, which may itself change the animation or the time scale.
    void on_event(std::function<void(std::string_view)> listener);
    /// Sets the order of the SortingGroup on the same object.
    void set_draw_order(int order);

    void start() override;
    void animate() override;
    void draw(Painter& painter, const Affine& to_screen) const override;
    void list_fields(FieldList& fields) override;

private:
    struct SlotState {
        int display;
        std::string controller;
    };

    const Animation* find_animation(std::string_view wanted) const;
    std::optional<std::size_t> find_slot(std::string_view wanted) const;
    SlotState& state_of(std::size_t slot);
    int shown_display(std::size_t slot) const;

    void begin(const Animation& animation, int count);
    void finish_pass();
    float fade_progress() const;

    Playhead playing_;
    Playhead fading_out_;
    float seconds_faded_ = 0;
    float time_scale_ = 1;
    std::size_t next_event_ = 0;
    int passes_left_ = 0;  ///< Negative: no end.
    unsigned beginnings_ = 0;
    std::vector<SlotState> slots_;  ///< Grown only as far as code has touched a slot.
    std::list<std::function<void(std::string_view)>> listeners_;  ///< A list, as a listener may add another.
};

}  // namespace hedgerow
