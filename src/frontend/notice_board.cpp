#include <algorithm>

#include "platform/core/notices.h"
#include "platform/scene/world.h"
#include "platform/ui/widgets.h"

namespace hedgerow {

/// Shows the notices of the host and of the settings store for a while each, over every scene.
class NoticeBoard final : public Component {
public:
    /// A Text on paper.
    const Template* note = nullptr;
    /// Lays the notes out.
    Handle<Object> stack;
    int capacity = 3;
    float seconds = 6;
    /// How long a note stays up at least before it gives way to one that waits.
    float least_seconds = 1.5f;

    void on_create() override {
        if (instance_) return object().destroy();
        instance_ = this;
        object().persist();
    }

    void update() override {
        shown_for_ += frame_time;
        // A note that was tapped away makes room at once, and one that has been read makes room for the next.
        const bool gives_way = notices().waiting() && shown_for_ >= least_seconds;
        for (Object* pinned : stack->children()) {
            if (!pinned->shown() || gives_way) pinned->destroy();
        }
        if (std::ssize(stack->children()) >= capacity) return;
        if (const auto text = notices().take(); text && !shows(*text)) pin(*text);
    }

    FIELDS(Component, note, stack, capacity, seconds, least_seconds)

private:
    bool shows(const std::string& text) const {
        return std::ranges::any_of(stack->children(),
                                   [&](const Object* pinned) { return pinned->get<Text>()->text == text; });
    }

    void pin(const std::string& text) {
        const Handle<Object> pinned = &world().spawn_child(*note, *stack);
        pinned->get<Text>()->text = text;
        shown_for_ = 0;
        call_after(seconds, [pinned] {
            if (pinned) pinned->destroy();
        });
    }

    float shown_for_ = 0;
    static inline Handle<NoticeBoard> instance_;
};

REGISTER_COMPONENT(NoticeBoard);

}  // namespace hedgerow
