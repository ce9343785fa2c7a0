/*
 * Builds a figure by joining the groups of a drawing to the bones and animations of its rig. The
 * stages of read must keep their order, since each looks names up in lists that earlier ones
 * filled: groups become slots, then come the rig's bones, the riders, bones for the slots still
 * without one, and last the animations. Names are turned into indices here, so playing needs no
 * lookups by name for its tracks. A mistake in the figure's own rig fails the load, while an
 * inherited rig may mention parts that this drawing lacks.
 */
#include "platform/animation/figure.h"

#include <algorithm>
#include <map>

#include "platform/animation/rig.h"
#include "platform/graphics/drawing.h"

namespace hedgerow {
namespace {

const std::map<std::string_view, float BonePose::*> channels{{"x", &BonePose::x},
                                                             {"y", &BonePose::y},
                                                             {"rotate", &BonePose::rotate},
                                                             {"scale", &BonePose::scale},
                                                             {"scale_x", &BonePose::scale_x},
                                                             {"scale_y", &BonePose::scale_y},
                                                             {"alpha", &BonePose::alpha}};

/// The size of the list when nothing in it has that name.
template <class Named>
std::size_t index_of(const std::vector<Named>& list, std::string_view name) {
    return static_cast<std::size_t>(std::ranges::find(list, name, &Named::name) - list.begin());
}

template <class Named>
const Named* find_in(const std::vector<Named>& list, std::string_view name) {
    const std::size_t index = index_of(list, name);
    return index < list.size() ? &list[index] : nullptr;
}

/// The phase that an entry of a `{phase: value}` map is written under.
float phase_of(const Node& entry) {
    // The copy carries the key as its scalar, so times are parsed by the same number() as values.
    Node key = entry;
    key.scalar = entry.key;
    const float phase = key.number();
    if (phase < 0 || phase > 1) entry.fail("a time is a fraction of the length, from 0 to 1");
    return phase;
}

/// Listed values are spread evenly: gliding ones reach the last at the end, held ones get equal turns.
Curve read_curve(const Node& node, bool loops, bool held) {
    if (node.kind == Node::Kind::scalar) return Curve({{0, node.number()}}, loops);
    if (node.items.empty()) node.fail("expected a number, a list of them or a map from time to number");
    // Three gliding values get 2 steps and the phases 0, 0.5 and 1; three held ones get 3 steps
    // and the phases 0, 1/3 and 2/3. The minimum of 1 keeps a single gliding value from dividing
    // by 0.
    const float steps = std::max(1.0f, static_cast<float>(node.items.size() - (held ? 0 : 1)));
    std::vector<Curve::Key> keys;
    for (const Node& item : node.items) {
        const float phase =
            node.kind == Node::Kind::map ? phase_of(item) : static_cast<float>(keys.size()) / steps;
        if (!keys.empty() && phase <= keys.back().phase) item.fail("times must rise");
        keys.push_back({phase, item.number()});
    }
    return Curve(std::move(keys), loops);
}

std::vector<Animation::Event> read_events(const Node& node) {
    std::vector<Animation::Event> events;
    for (const Node& entry : node.map()) {
        const float phase = phase_of(entry);
        if (!events.empty() && phase <= events.back().phase) entry.fail("times must rise");
        // Names listed under one time become events of equal phase, raised in their listed order.
        // That is why the check for rising times compares entries and not the single names.
        for (const Node& name : entry.kind == Node::Kind::list ? entry.items : std::vector{entry}) {
            events.push_back({phase, name.text()});
        }
    }
    return events;
}

/// Puts a figure together from its drawing and its rig.
class FigureReader {
public:
    FigureReader(const Library& library, const std::string& name)
        : library_(library), rig_file_(name + ".rig.yaml"), rig_(Rig::read(library, rig_file_)) {
        figure_.name = name;
        // The root must have index 0, the default for a bone's parent.
        figure_.bones.push_back({"root"});
    }

    // Needs a temporary reader, because it moves the finished figure out.
    Figure read() && {
        for (const auto& [id, shown] : library_.get<Drawing>(figure_.name).groups) add_display(id, shown);
        for (const Node& bone : rig_.bones.items) add_bone(bone, 0);
        for (const Node& bone : rig_.bones.items) add_riders(bone);
        for (Figure::Slot& slot : figure_.slots) {
            // A slot that shares its name with a bone is drawn on that bone. Otherwise index_of
            // gives the size of the list, which is just the index that the bone pushed next will
            // have; it hangs on the root.
            slot.bone = index_of(figure_.bones, slot.name);
            if (slot.bone == figure_.bones.size()) figure_.bones.push_back({slot.name});
        }
        // Poses are fixed arrays indexed by bone without a check, so a larger figure must not get
        // past this point.
        if (figure_.bones.size() > Figure::max_bones)
            throw ContentError(rig_file_ + ": too many bones and slots");
        for (const Node& animation : rig_.animations.items) add_animation(animation);
        return std::move(figure_);
    }

private:
    void add_display(const std::string& id, bool shown) {
        if (id.empty())
            throw ContentError(figure_.name + ".svg: every shape of a figure belongs in a <g id>");
        // The part before the first dot names the slot. Its groups must be called hand, hand.1,
        // hand.2 in that order, because the number in the id has to equal the index in displays.
        const std::string slot_name = id.substr(0, id.find('.'));
        const std::size_t index = index_of(figure_.slots, slot_name);
        if (index == figure_.slots.size()) figure_.slots.push_back({slot_name});
        Figure::Slot& slot = figure_.slots[index];
        const int number = static_cast<int>(slot.displays.size());
        const std::string expected = number == 0 ? slot_name : slot_name + "." + std::to_string(number);
        if (id != expected)
            throw ContentError(figure_.name + ".svg: group '" + id + "' stands where '" + expected +
                               "' should");
        // The first visible group becomes the rest display; if none is visible it stays -1 and the
        // slot starts hidden.
        if (shown && slot.rest_display < 0) slot.rest_display = number;
        // The figure holds plain pointers, so the library's pictures must outlive it.
        slot.displays.push_back(&library_.get<Picture>(figure_.name + "#" + id));
    }

    /// Adds the bone after its ancestors, unless it is there already, and gives its index.
    std::size_t add_bone(const Node& node, std::size_t depth) {
        if (find_in(figure_.bones, node.key)) return index_of(figure_.bones, node.key);
        // A chain without a circle passes each bone at most once, so a depth beyond their number
        // proves a circle and ends the recursion.
        if (depth > rig_.bones.items.size()) node.fail("the bone is its own ancestor");
        node.allow_only({"parent", "pivot", "slots"});
        Figure::Bone bone{node.key};
        if (const Node* parent = node.find("parent"); parent && parent->text() != "root") {
            const Node* definition = rig_.bones.find(parent->text());
            if (!definition) parent->fail("there is no such bone");
            // Adding the parent first gives it the lower index, which Armature::draw relies on to
            // place the bones in one pass.
            bone.parent = add_bone(*definition, depth + 1);
        }
        const Node* pivot = node.find("pivot");
        // A bone without a pivot of its own turns about its parent's.
        bone.pivot = pivot ? pivot->vec2() : figure_.bones[bone.parent].pivot;
        figure_.bones.push_back(std::move(bone));
        return figure_.bones.size() - 1;
    }

    /// Each listed slot gets a bone of its own on this one, so that it can be keyed alone.
    void add_riders(const Node& node) {
        const Node* slots = node.find("slots");
        if (!slots) return;
        const std::size_t carrier = index_of(figure_.bones, node.key);
        for (const Node& slot : slots->list()) {
            // A missing group is an error just when this figure's own rig names it. For an
            // inherited entry the bone is added all the same, with nothing drawn on it.
            if (slot.file == rig_file_ && !figure_.find_slot(slot.text()))
                slot.fail("the drawing has no group '" + slot.text() + "'");
            // The slot named like the bone is already drawn on it, and a second bone of that name
            // would never be found by index_of.
            if (slot.text() == node.key) continue;
            if (find_in(figure_.bones, slot.text()))
                slot.fail("'" + slot.text() + "' already rides on a bone");
            figure_.bones.push_back({slot.text(), carrier, figure_.bones[carrier].pivot});
        }
    }

    void add_animation(const Node& node) {
        Animation animation{node.key};
        // Read ahead of the loop, because the curves built there depend on it wherever the entry
        // stands in the map.
        if (const Node* loop = node.find("loop")) animation.loops = loop->boolean();
        for (const Node& entry : node.map()) {
            if (entry.key == "length") {
                animation.length = entry.number();
                if (animation.length <= 0) entry.fail("must be above 0");
            } else if (entry.key == "fade") {
                animation.fade = entry.number();
            } else if (entry.key == "events") {
                animation.events = read_events(entry);
            } else if (entry.key != "loop") {
                // Any other key is taken for the name of a bone or slot.
                add_tracks(animation, entry);
            }
        }
        figure_.animations.push_back(std::move(animation));
    }

    void add_tracks(Animation& animation, const Node& target) const {
        const std::size_t bone = index_of(figure_.bones, target.key);
        if (bone == figure_.bones.size()) {
            // An inherited animation may move parts that this figure does without.
            if (target.file != rig_file_) return;
            target.fail("unknown field, bone or slot");
        }
        for (const Node& track : target.map()) {
            // Displays belong to a slot and not to a bone, so they are kept apart from the pose
            // channels.
            if (track.key == "display") {
                add_display_track(animation, target.key, track);
            } else if (const auto channel = channels.find(track.key); channel != channels.end()) {
                animation.tracks.push_back(
                    {bone, channel->second, read_curve(track, animation.loops, false)});
            } else {
                track.fail("unknown field");
            }
        }
    }

    void add_display_track(Animation& animation, std::string_view slot_name, const Node& track) const {
        Curve curve = read_curve(track, animation.loops, true);
        const Figure::Slot* slot = figure_.find_slot(slot_name);
        const auto is_drawn = [slot](const Node& index) {
            // Negative numbers pass, and hide the slot while they are in force. The pointer is
            // read only after the test for null below.
            return index.integer() < std::ssize(slot->displays);
        };
        // A track with one unknown display is dropped whole if it was inherited, and fails if it
        // is the figure's own.
        if (slot && std::ranges::all_of(track.items.empty() ? std::vector{track} : track.items, is_drawn)) {
            animation.display_tracks.push_back({index_of(figure_.slots, slot_name), std::move(curve)});
        } else if (track.file == rig_file_) {
            track.fail("the drawing has no such display");
        }
    }

    const Library& library_;
    std::string rig_file_;
    Rig rig_;
    Figure figure_;
};

}  // namespace

Figure Figure::load(const Library& library, const std::string& name) {
    return FigureReader(library, name).read();
}

const Animation* Figure::find_animation(std::string_view wanted) const {
    return find_in(animations, wanted);
}

const Figure::Slot* Figure::find_slot(std::string_view wanted) const {
    return find_in(slots, wanted);
}

}  // namespace hedgerow
