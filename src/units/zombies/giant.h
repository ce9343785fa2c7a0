#pragma once

#include "units/zombies/bruiser.h"

namespace hedgerow {

/// A zombie so heavy that one swing flattens whatever holds a cell.
class Giant : public Bruiser {
public:
    Clips 音效_咆哮;
    Clips 音效_碾碎;
    Clips 音效_脚步;

    bool 判断_目标判断(const Unit& data) const override;
    /// Is the candidate caught in the smash on the held target?
    bool 判断_目标判断_范围(const Unit& data) const;
    void 状态改变_攻击() override;
    void 响应_事件响应(std::string_view event) override;

    FIELDS(Bruiser, 音效_咆哮, 音效_碾碎, 音效_脚步)

protected:
    void lose_head() override;
    // What the ground makes of its weight.
    virtual void club_lands();
    virtual void foot_lands();
    virtual void body_lands();

    void attack() override;

private:
    void smash(Unit& victim, bool splashed);
};

}  // namespace hedgerow
