/*
 * Moves a playhead through an animation frame by frame, raises the events it passes, and turns the
 * curves at its phase into bone transforms for painting. Both ways of starting an animation end in
 * begin, which resets the playhead and its counters; animate carries on from there, and draw reads
 * the result without changing it. A fade mixes in a second playhead that stands still where the
 * earlier animation was left. Displays set by code are kept in slots_ and give way to the playing
 * animation's keys if the slot's controller permits.
 */
#include "platform/animation/armature.h"

#include <algorithm>
#include <array>

#include "platform/core/log.h"

namespace hedgerow {

REGISTER_COMPONENT(Armature);

namespace {

/// Keeps an absurd time scale from hanging the frame.
constexpr int max_passes_per_frame = 1000;

using Pose = std::array<BonePose, Figure::max_bones>;

Pose pose_at(const Playhead& head) {
    // Channels without a track keep the defaults of BonePose: no offset, scale 1, full alpha.
    Pose pose;
    if (!head.animation) return pose;
    for (const Animation::Track& track : head.animation->tracks) {
        pose[track.bone].*track.channel = track.curve.smooth(static_cast<float>(head.phase));
    }
    return pose;
}

// From 350 to 10 degrees, the remainder of 340 is -20, so the blend starts at -10 and turns 20
// degrees forward instead of 340 back.
BonePose blended(BonePose from, const BonePose& to, float progress) {
    // The short way round, so that a wheel does not unwind.
    from.rotate = to.rotate + std::remainder(from.rotate - to.rotate, 360.0f);
    for (const auto channel : {&BonePose::x, &BonePose::y, &BonePose::rotate, &BonePose::scale,
                               &BonePose::scale_x, &BonePose::scale_y, &BonePose::alpha}) {
        from.*channel = lerp(from.*channel, to.*channel, progress);
    }
    return from;
}

// Turns and scales around the pivot: a point goes to the pivot plus the offset plus its turned and
// scaled distance from the pivot. With a rest pose this leaves points where they are.
Affine about(Vec2 pivot, const BonePose& pose) {
    Affine map =
        Affine::of(pivot + Vec2{pose.x, pose.y}, pose.rotate, Vec2{pose.scale_x, pose.scale_y} * pose.scale);
    map.origin = map(pivot * -1);
    return map;
}

float usable_scale(float scale) {
    return std::isfinite(scale) && scale > 0 ? scale : 0;
}

}  // namespace

void Armature::play(std::string_view animation) {
    if (const Animation* found = find_animation(animation)) play(animation, found->loops ? 0 : 1);
}

void Armature::play(std::string_view animation, int count) {
    const Animation* found = find_animation(animation);
    if (!found) return;
    // With no earlier pose, fade_progress gives 1 at once, which is what makes this a cut.
    fading_out_ = {};
    begin(*found, count);
}

// playing_ has to be copied before begin overwrites it. If nothing has played yet, the copy is
// empty and the new animation simply appears.
void Armature::fade_in(std::string_view animation) {
    const Animation* found = find_animation(animation);
    if (!found) return;
    // When a fade is interrupted, go on from whichever of its two poses shows more.
    if (fade_progress() >= 0.5f) fading_out_ = playing_;
    begin(*found, found->loops ? 0 : 1);
}

std::string_view Armature::animation() const {
    return playing_.animation ? playing_.animation->name : std::string_view{};
}

void Armature::set_time_scale(float scale) {
    time_scale_ = usable_scale(scale);
}

void Armature::show(std::string_view slot, int display_index) {
    const auto found = find_slot(slot);
    if (!found) return;
    // Negative numbers pass, as draw skips a slot whose display is below 0.
    if (display_index >= std::ssize(figure->slots[*found].displays)) {
        log_error("slot '{}' of figure '{}' has no display {}", slot, figure->name, display_index);
        return;
    }
    state_of(*found).display = display_index;
}

void Armature::set_controller(std::string_view slot, std::string_view animation) {
    if (const auto found = find_slot(slot)) state_of(*found).controller = animation;
}

int Armature::display_index(std::string_view slot) const {
    const auto found = find_slot(slot);
    return found ? shown_display(*found) : -1;
}

void Armature::on_event(std::function<void(std::string_view)> listener) {
    listeners_.push_back(std::move(listener));
}

void Armature::set_draw_order(int order) {
    if (SortingGroup* group = object().get<SortingGroup>()) {
        group->order = order;
    } else {
        log_error("the armature on '{}' has no SortingGroup", object().name());
    }
}

void Armature::start() {
    if (!playing_.animation && !plays.empty()) play(plays);
}

void Armature::animate() {
    // Checked here as well, because time_scale_ is also a listed field and a value from there has
    // not gone through set_time_scale.
    time_scale_ = usable_scale(time_scale_);
    // Fades run on scaled time, so a scale of 0 freezes them too.
    seconds_faded_ += frame_time * time_scale_;

    // From one event to the next, since a listener may change the speed or the animation at each.
    const unsigned beginning = beginnings_;
    double seconds_left = frame_time;
    int passes = 0;
    // Stops once a listener has begun another animation, which then waits at phase 0 for the next
    // frame. passes_left_ is 0 until begin has run, so a null animation is not read below.
    while (beginnings_ == beginning && passes_left_ != 0 && time_scale_ > 0 &&
           passes < max_passes_per_frame) {
        const std::vector<Animation::Event>& events = playing_.animation->events;
        const Animation::Event* event = next_event_ < events.size() ? &events[next_event_] : nullptr;
        const double speed = static_cast<double>(time_scale_) / playing_.animation->length;
        const double stop = event ? event->phase : 1;
        // A length of 2 seconds at scale 1 is a speed of 0.5. From phase 0.9 with 0.3 seconds
        // left, reach is 1.05, so the playhead stops at 1 after 0.2 seconds and the other 0.1 go
        // into the next pass.
        if (const double reach = playing_.phase + seconds_left * speed; reach < stop) {
            playing_.phase = reach;
            return;
        }
        seconds_left = std::max(0.0, seconds_left - (stop - playing_.phase) / speed);
        playing_.phase = stop;
        if (event) {
            // Counted before the listeners run: if one of them begins an animation, next_event_
            // must stay at the 0 that begin gave it, or the first event would be skipped.
            ++next_event_;
            for (const auto& listener : listeners_) listener(event->name);
        } else {
            finish_pass();
            ++passes;
        }
    }
}

void Armature::draw(Painter& painter, const Affine& to_screen) const {
    if (!figure) return;
    Pose pose = pose_at(playing_);
    if (const float progress = fade_progress(); progress < 1) {
        const Pose earlier = pose_at(fading_out_);
        for (std::size_t i = 0; i < figure->bones.size(); ++i)
            pose[i] = blended(earlier[i], pose[i], progress);
    }

    std::array<Affine, Figure::max_bones> bone_to_screen;
    bone_to_screen[0] = to_screen * picture_to_world * about({}, pose[0]);
    // Parents stand before their children, so a parent's transform and its inherited alpha are
    // final by the time they are read here.
    for (std::size_t i = 1; i < figure->bones.size(); ++i) {
        const Figure::Bone& bone = figure->bones[i];
        bone_to_screen[i] = bone_to_screen[bone.parent] * about(bone.pivot, pose[i]);
        pose[i].alpha *= pose[bone.parent].alpha;
    }

    for (std::size_t i = 0; i < figure->slots.size(); ++i) {
        const Figure::Slot& slot = figure->slots[i];
        const int display = shown_display(i);
        const float alpha = pose[slot.bone].alpha;
        if (display < 0 || alpha <= 0) continue;
        const Picture& picture = *slot.displays[static_cast<std::size_t>(display)];
        painter.picture(picture, picture.bounds, bone_to_screen[slot.bone], color * Color::faded(alpha));
    }
}

void Armature::list_fields(FieldList& fields) {
    fields.add("figure, color, name, plays, animation, time_scale", figure, color, name, plays, playing_,
               time_scale_);
}

const Animation* Armature::find_animation(std::string_view wanted) const {
    const Animation* found = figure ? figure->find_animation(wanted) : nullptr;
    if (!found) log_error("figure '{}' has no animation '{}'", figure ? figure->name : "", wanted);
    return found;
}

// Gives an index and not a pointer, because slots_ runs parallel to the figure's slots.
std::optional<std::size_t> Armature::find_slot(std::string_view wanted) const {
    if (const Figure::Slot* found = figure ? figure->find_slot(wanted) : nullptr)
        return found - figure->slots.data();
    log_error("figure '{}' has no slot '{}'", figure ? figure->name : "", wanted);
    return std::nullopt;
}

// Fills the gap up to this slot with rest displays, so untouched slots look as before. The
// reference holds until slots_ next grows.
Armature::SlotState& Armature::state_of(std::size_t slot) {
    while (slots_.size() <= slot) slots_.push_back({figure->slots[slots_.size()].rest_display});
    return slots_[slot];
}

// The playing animation's key comes first, if the controller allows it, then what code has set,
// then the rest display. The animation being faded out is not asked, so displays switch at the
// start of a fade.
int Armature::shown_display(std::size_t slot) const {
    const SlotState* state = slot < slots_.size() ? &slots_[slot] : nullptr;
    if (playing_.animation && (!state || state->controller.empty() || state->controller == animation())) {
        for (const Animation::DisplayTrack& track : playing_.animation->display_tracks) {
            if (track.slot == slot)
                return static_cast<int>(track.curve.stepped(static_cast<float>(playing_.phase)));
        }
    }
    return state ? state->display : figure->slots[slot].rest_display;
}

// Raising beginnings_ tells a running animate that its animation was replaced, even when the same
// one begins again.
void Armature::begin(const Animation& animation, int count) {
    playing_ = {&animation};
    seconds_faded_ = 0;
    next_event_ = 0;
    passes_left_ = count > 0 ? count : -1;
    ++beginnings_;
}

void Armature::finish_pass() {
    // After the last pass the phase stays at 1 and the final pose is held. A count of 2 wraps
    // once, then ends; a negative count is not counted down and wraps for ever.
    if (passes_left_ > 0 && --passes_left_ == 0) return;
    playing_.phase = 0;
    next_event_ = 0;
}

float Armature::fade_progress() const {
    // A fade of 0 is complete at once, which also avoids dividing by it. 0.03 seconds into a fade
    // of 0.12 the progress is 0.25.
    if (!fading_out_.animation || seconds_faded_ >= playing_.animation->fade) return 1;
    return seconds_faded_ / playing_.animation->fade;
}

}  // namespace hedgerow
