#pragma once
// Marks the things whose death a boss stage can wait for: soldiers, transports, boss guns and
// torpedo launchers. The kill events carry it; only identity is ever compared.

namespace game {

class IEntity {
public:
    virtual ~IEntity() = default;
};

}  // namespace game
