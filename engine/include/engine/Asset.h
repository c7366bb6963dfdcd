#pragma once
// Named data records that content defines and components refer to (tuning tables, gun data).
// An asset's name is its identity: saved progress may build keys from it. Assets live for
// the whole run and are never changed by play.

#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/Fields.h"

namespace engine {

class Asset;

namespace detail {
// Throws std::logic_error("empty asset reference to T"); out of line and cold.
[[noreturn, gnu::cold]] void ThrowEmptyAssetRef(std::string_view target);
}  // namespace detail

struct AssetType {
    std::string_view name;
    std::unique_ptr<Asset> (*create)();

    template <class T>
    static const AssetType& Of() {
        static const AssetType type{
            T::TypeName, []() -> std::unique_ptr<Asset> { return std::make_unique<T>(); }};
        return type;
    }
};

class Asset {
public:
    Asset() = default;
    Asset(const Asset&) = delete;
    Asset& operator=(const Asset&) = delete;
    virtual ~Asset() = default;

    virtual const AssetType& Type() const = 0;
    virtual void DeclareFields(Fields& fields) {}

    const std::string& Name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }

private:
    std::string name_;
};

// A reference to an asset of type T (or one derived from it); empty when unset.
template <class T>
class AssetRef {
    static_assert(std::is_base_of_v<Asset, T>, "an asset reference names an asset type");

public:
    using Target = T;

    AssetRef() = default;
    AssetRef(const T* asset) : asset_(asset) {}

    const T* Get() const { return asset_; }
    // The asset; throws when the reference is empty, as a handle does.
    const T* operator->() const { return Checked(); }
    const T& operator*() const { return *Checked(); }
    explicit operator bool() const { return asset_ != nullptr; }
    bool operator==(const AssetRef&) const = default;

private:
    const T* Checked() const {
        if (!asset_) [[unlikely]]
            detail::ThrowEmptyAssetRef(T::TypeName);
        return asset_;
    }

    const T* asset_ = nullptr;
};

}  // namespace engine

#define GUNWALE_ASSET(ClassName)                             \
public:                                                      \
    static constexpr std::string_view TypeName = #ClassName; \
    const ::engine::AssetType& Type() const override {       \
        return ::engine::AssetType::Of<ClassName>();         \
    }
