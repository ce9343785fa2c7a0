#pragma once

// What the battlefield asks of particular kinds and markers, which live on the floors above it.

#include "battlefield/unit_record.h"

namespace hedgerow {

/// Strikes back when a mushroom of its row is destroyed.
class Avenger {
public:
    virtual void 复仇菇攻击() = 0;

protected:
    ~Avenger() = default;
};

/// Blesses a pea that is planted near it, before that pea starts.
class Godfather {
public:
    virtual void Buff(Unit& planted) = 0;

protected:
    ~Godfather() = default;
};

/// Shows as many heads as its record's 状态_蛇草头.
class ManyHeaded {
public:
    virtual void 头改变() = 0;

protected:
    ~ManyHeaded() = default;
};

/// Is fed blaze cards and keeps them as coconuts.
class CoconutHolder {
public:
    int 椰子 = 0;

    virtual void 椰子爆炸() = 0;

protected:
    ~CoconutHolder() = default;
};

/// Hangs over a unit while one of its statuses runs.
class UnitFollower {
public:
    virtual void follow(Unit& unit, float height) = 0;

protected:
    ~UnitFollower() = default;
};

}  // namespace hedgerow
