#include "BotShopper.h"

#include <charconv>

#include "BotScreen.h"
#include "engine/ui/Text.h"

namespace app {

namespace {

const std::string kShop = "Main/UI/Shop";
// Frames the shop is given to show the result of a tap (it answers at once; the wait only
// keeps the bot's pace a person's).
constexpr int kAnswerFrames = 12;
// More next-weapon taps than any shop has weapons.
constexpr int kMostWeapons = 32;

std::string Label(const engine::Scene& scene, const std::string& path) {
    const engine::SceneObject* object = scene.Find(path);
    const engine::Text* text = object ? object->GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : std::string();
}

// The number a price label starts with; none when it shows no number.
std::optional<int> Price(const engine::Scene& scene, const std::string& path) {
    const std::string label = Label(scene, path);
    int price = 0;
    const auto [end, error] = std::from_chars(label.data(), label.data() + label.size(), price);
    if (error != std::errc() || end == label.data()) return std::nullopt;
    return price;
}

bool Affordable(const engine::Scene& scene, const std::string& button, int coins) {
    if (!ShownOnScreen(scene, kShop + "/" + button)) return false;
    const std::optional<int> price = Price(scene, kShop + "/" + button + "/Price");
    return price && *price <= coins;
}

}  // namespace

std::optional<std::string> BotShopper::After(Step next, std::string button) {
    step_ = next;
    wait_ = kAnswerFrames;
    if (button.empty()) return std::nullopt;
    return button;
}

std::optional<std::string> BotShopper::Next(const engine::Scene& scene, int coins) {
    if (wait_ > 0) {
        --wait_;
        return std::nullopt;
    }
    const bool open = ShownOnScreen(scene, kShop);
    switch (step_) {
        case Step::Open:
            if (open) {
                step_ = Step::Browse;
                return std::nullopt;
            }
            return After(Step::Open, "Main/UI/Menu/ShopButton");
        case Step::Browse:
            if (!open) return After(Step::Done, "");
            name_ = Label(scene, kShop + "/NameBar/Name");
            if (++browsed_ > kMostWeapons) return After(Step::Upgrade, "");
            return After(Step::Look, kShop + "/NameBar/Next");
        case Step::Look:
            if (ShownOnScreen(scene, kShop + "/Buy")) {
                if (Affordable(scene, "Buy", coins)) return After(Step::Close, kShop + "/Buy");
                // Not yet: back to the weapon fought with, which a weapon not owned never becomes.
                return After(Step::Upgrade, kShop + "/NameBar/Previous");
            }
            // The last weapon stays when there is no next one.
            if (Label(scene, kShop + "/NameBar/Name") == name_) return After(Step::Upgrade, "");
            step_ = Step::Browse;
            return std::nullopt;
        case Step::Upgrade:
            if (Affordable(scene, "Upgrade", coins)) return After(Step::Close, kShop + "/Upgrade");
            step_ = Step::Close;
            return std::nullopt;
        case Step::Close:
            if (!open) return After(Step::Done, "");
            return After(Step::Done, kShop + "/Close");
        case Step::Done:
            return std::nullopt;
    }
    return std::nullopt;
}

}  // namespace app
