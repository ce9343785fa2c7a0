#include "units/zombies/reading_walker.h"

namespace hedgerow {

/// Reads a thick weekly; for the first seconds of its rage nothing can hurt it.
class AI_周刊僵尸ai final : public ReadingWalker {
public:
    AI_周刊僵尸ai() : ReadingWalker({.walk = 4, .bite = 20}) {}

private:
    static constexpr float frenzy_seconds = 5;

    void lose_armour() override {
        ReadingWalker::lose_armour();
        if (!unit().无尽创建) unit().状态_周刊僵尸狂暴 = frenzy_seconds;
    }
};
REGISTER_COMPONENT(AI_周刊僵尸ai);

}  // namespace hedgerow
