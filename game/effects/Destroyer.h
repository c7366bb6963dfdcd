#pragma once
// Removes its object `lifetime` seconds after each enabling: for good, or by switching it off
// so a pool can hand it out again (the count restarts at every enabling).

#include "engine/Component.h"
#include "engine/Fields.h"

namespace game {

enum class TypeOfDestruction : int32_t { Destroy = 0, Disable = 1 };

class Destroyer : public engine::Component {
    GUNWALE_COMPONENT(Destroyer)

    float lifetime = 0;  // seconds of scaled game time
    TypeOfDestruction dType = TypeOfDestruction::Destroy;

    void DeclareFields(engine::Fields& f) override;

    engine::Routine DisableAfterTime();

protected:
    void OnEnabled() override;

private:
    engine::Routine DestroyAfterTime();
};

}  // namespace game

template <>
struct engine::EnumNames<game::TypeOfDestruction> {
    static constexpr EnumEntry entries[] = {{0, "Destroy"}, {1, "Disable"}};
};
