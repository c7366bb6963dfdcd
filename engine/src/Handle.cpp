/*
 * Builds the messages for using an empty handle or asset reference and throws them as
 * std::logic_error; neither function ever returns to its caller.
 */
#include "engine/Handle.h"

#include <stdexcept>
#include <string>

#include "engine/Asset.h"

namespace engine::detail {

void ThrowEmptyHandle(std::string_view target, bool destroyed) {
    std::string message = "empty handle to ";
    message += target;
    if (destroyed) message += " (its target was destroyed)";
    throw std::logic_error(message);
}

void ThrowEmptyAssetRef(std::string_view target) {
    throw std::logic_error("empty asset reference to " + std::string(target));
}

}  // namespace engine::detail
