#pragma once

#include "battlefield/unit_record.h"
#include "projectiles/animated_effect.h"

namespace hedgerow {

/// Takes units out of their rows, and holds them frozen at its centre until its animation ends.
class TX_磁暴红莓电磁 final : public TX_动画特效 {
public:
    Units Obj;  ///< The seized, whom its creator lists before it starts.

    void 响应_事件响应(std::string_view event) override;

    void start() override;
    void update() override;

    FIELDS(TX_动画特效, Obj)

private:
    void pull(Object& seized) const;
    void release();
};

}  // namespace hedgerow
