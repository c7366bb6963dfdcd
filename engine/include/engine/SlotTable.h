#pragma once
// Slots for the things handles refer to (objects, components, routines). A slot remembers
// the serial of its occupant; an id with another serial reads as empty. Serials are unique
// across all tables and scenes, so an id never mistakes a newcomer for what it named.

#include <cstdint>
#include <vector>

#include "engine/Handle.h"

namespace engine::detail {

uint32_t NextSerial();

inline constexpr uint32_t kSlotBits = 24;
inline constexpr uint32_t kSlotMask = (1u << kSlotBits) - 1;

template <class T>
class SlotTable {
public:
    explicit SlotTable(uint8_t sceneId = 0) : sceneId_(sceneId) {}

    HandleId Insert(T* item) {
        uint32_t index = freeHead_;
        if (index != 0) {
            freeHead_ = slots_[index].nextFree;
        } else {
            index = static_cast<uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        HandleId id{(static_cast<uint32_t>(sceneId_) << kSlotBits) | index, NextSerial()};
        slots_[index] = Slot{item, id.serial, 0};
        return id;
    }

    void Erase(HandleId id) {
        uint32_t index = id.slot & kSlotMask;
        if (Find(id) == nullptr) return;
        slots_[index] = Slot{nullptr, 0, freeHead_};
        freeHead_ = index;
    }

    size_t Capacity() const { return slots_.size(); }
    // The occupant of a slot index, whatever its serial; for walking the whole table.
    T* At(uint32_t index) const { return index < slots_.size() ? slots_[index].item : nullptr; }

    T* Find(HandleId id) const {
        uint32_t index = id.slot & kSlotMask;
        if (index == 0 || index >= slots_.size()) return nullptr;
        const Slot& slot = slots_[index];
        return slot.serial == id.serial ? slot.item : nullptr;
    }

private:
    struct Slot {
        T* item = nullptr;
        uint32_t serial = 0;
        uint32_t nextFree = 0;
    };
    uint8_t sceneId_;
    std::vector<Slot> slots_{1};  // slot 0 stays empty
    uint32_t freeHead_ = 0;
};

}  // namespace engine::detail
