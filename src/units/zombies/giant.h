#pragma once

#include "units/zombies/zombie.h"

namespace hedgerow {

/// A zombie so heavy that one swing flattens whatever holds a cell; its face shows its health, up and down.
class Giant : public Zombie {
public:
    const Template* 掉落物_头部 = nullptr;
    Clips 音效_咆哮;
    Clips 音效_碾碎;
    Clips 音效_断肢;
    Clips 音效_脚步;

    void 行动_生命值检测() override;
    bool 判断_目标判断(const Unit& data) const override;
    /// Is the candidate caught in the smash on the held target?
    bool 判断_目标判断_范围(const Unit& data) const;
    void 状态改变_攻击() override;
    void 响应_事件响应(std::string_view event) override;

    FIELDS(Zombie, 掉落物_头部, 音效_咆哮, 音效_碾碎, 音效_断肢, 音效_脚步)

protected:
    /// The values of 生命值_临界状态 that follow the three looks of its head.
    enum Stage { headless = 3, dead };

    virtual void lose_head();
    // What the ground makes of its weight.
    virtual void club_lands();
    virtual void foot_lands();
    virtual void body_lands();

    bool swings() const override { return true; }
    bool has_head() const override { return unit().生命值_临界状态 < headless; }
    void attack() override;

private:
    void smash(Unit& victim, bool splashed);
};

}  // namespace hedgerow
