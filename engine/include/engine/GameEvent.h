#pragma once
// One thing that happened in play, as a name and typed parameters in the order they were
// added: the event log writes it as one line now, and an analytics reporter can send the
// same event with its types intact.
//
//     log.Record(GameEvent("level_start").Add("game_mode", "classic").Add("level_number", 1));
//     // -> 12: level_start game_mode="classic" level_number=1

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

class GameEvent {
public:
    using Value = std::variant<int64_t, double, std::string>;
    struct Parameter {
        std::string key;
        Value value;
        bool operator==(const Parameter&) const = default;
    };

    explicit GameEvent(std::string name) : name_(std::move(name)) {}

    template <std::integral Integer>
    requires(!std::same_as<Integer, bool>) GameEvent& Add(std::string key, Integer value) {
        return AddValue(std::move(key), static_cast<int64_t>(value));
    }
    GameEvent& Add(std::string key, double value) { return AddValue(std::move(key), value); }
    // Kept as the double that the float's shortest text names, so 0.1f writes as 0.1.
    GameEvent& Add(std::string key, float value);
    GameEvent& Add(std::string key, std::string_view value) {
        return AddValue(std::move(key), std::string(value));
    }
    GameEvent& Add(std::string key, const char* value) {
        return Add(std::move(key), std::string_view(value));
    }

    const std::string& Name() const { return name_; }
    const std::vector<Parameter>& Parameters() const { return parameters_; }
    // The value under `key`, or nullptr.
    const Value* Find(std::string_view key) const;

    // The name, then " key=value" for each parameter in order: integers in decimal, numbers
    // in the shortest form that reads back the same (always with a point or an exponent),
    // strings in double quotes with \", \\, \n, \r and \t escaped. The same on every machine,
    // and always one line.
    std::string ToLine() const;

    bool operator==(const GameEvent&) const = default;

private:
    GameEvent& AddValue(std::string key, Value value) {
        parameters_.push_back({std::move(key), std::move(value)});
        return *this;
    }

    std::string name_;
    std::vector<Parameter> parameters_;
};

}  // namespace engine
