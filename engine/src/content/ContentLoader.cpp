// Loading a content source: parse every file, expand templates built on other templates,
// make the assets and the template trees, then fill every declared field. Problems are
// gathered, never thrown, so one run reports all of them.

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>

#include "FieldReader.h"
#include "Json.h"
#include "engine/Component.h"
#include "engine/Scene.h"
#include "engine/SceneObject.h"
#include "engine/content/Content.h"

namespace engine {

using content::Json;
using content::Origin;

namespace {

constexpr std::string_view kSceneFile = "scene.json";
constexpr std::string_view kTemplateFolder = "templates/";
constexpr std::string_view kAssetFolder = "assets/";

// One field value still in JSON form. `value` points into a parsed document, which has to outlive
// the spec; `origin` says where to report a problem, even after the spec was copied into a derived
// template.
struct FieldSpec {
    std::string name;
    const Json* value;
    Origin origin;
};

struct ComponentSpec {
    const ComponentType* type = nullptr;
    // Empty when the content doesn't say, in which case the new component keeps its own default.
    std::optional<bool> enabled;
    std::vector<FieldSpec> fields;
    Origin origin;
};

// The plain description of an object tree. Templates are expanded and overridden in this form, and
// scene objects are made only once that is finished.
struct ObjectSpec {
    std::string name;
    bool active = true;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
};

struct TemplateDoc {
    // Waiting is untouched, Expanding is a derived template whose base is being worked out, and
    // Ready and Failed are final. Meeting an Expanding template again means the bases form a
    // cycle.
    enum class State { Waiting, Expanding, Ready, Failed };
    std::string name;
    const ContentFile* file;
    Json json;
    ObjectSpec spec;
    State state = State::Waiting;
};

// An asset entry between parsing and filling. `fields` stays null when the entry has none, and
// `asset` is set by MakeAssets.
struct AssetDoc {
    const AssetType* type;
    std::string name;
    const Json* fields;
    Origin origin;
    Asset* asset = nullptr;
};

// "templates/ui/Button.json" gives "Button". The folder is dropped, so files of the same name in
// different folders clash as templates.
std::string Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == path.npos ? path : path.substr(slash + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Carries one load from source to result. The specs point into the JSON documents and the pending
// list points into the specs, so neither may move or change once the next stage has started. An
// instance serves a single Load, which moves the content and the problems out.
class ContentLoader {
public:
    ContentLoader(const ContentSource& source, const ContentTypes& types, Scene& scene)
        : source_(source), types_(types), scene_(scene), content_(std::make_unique<Content>()) {}

    // The stages depend on this order: expansion needs every template parsed, and filling needs
    // every asset and template to exist, so that a field can refer to one whatever the file order.
    // Stages carry on after a problem to find more.
    LoadedContent Load() {
        ParseFiles();
        for (auto& [name, doc] : templates_)
            Expand(doc);
        // The scene comes last and may have a base template, but it isn't in `templates_`, so no
        // template can be based on it.
        if (scene_doc_) Expand(*scene_doc_);
        MakeAssets();
        BuildTemplates();
        FillAssets();
        FillComponents();
        // The registered checks see only content that loaded without problems. They can add
        // problems of their own, which is why the list is tested again below.
        if (problems_.Empty()) {
            for (const auto& check : types_.Checks())
                check(*content_, problems_);
        }
        LoadedContent result;
        if (problems_.Empty()) {
            result.content = std::move(content_);
        } else {
            // The template objects were made in the caller's scene, so a failed load has to take
            // them out again. Destroying the roots covers their trees.
            for (SceneObject* root : built_)
                scene_.Destroy(*root);
        }
        result.problems = std::move(problems_);
        return result;
    }

private:
    void Problem(const Origin& origin, std::string_view message) {
        problems_.Add(*origin.file, origin.pointer, message);
    }
    void Expected(const Origin& origin, std::string_view what, const Json& found) {
        Problem(origin, "expected " + std::string(what) + ", found " + content::Describe(found));
    }

    // ---- parsing ---------------------------------------------------------------------------

    void ParseFiles() {
        bool sawScene = false;
        for (const ContentFile& file : source_.files) {
            // Files of other kinds are passed over without a problem.
            if (!EndsWith(file.path, ".json")) continue;
            Json json;
            try {
                json = Json::parse(file.text);
            } catch (const Json::exception& error) {
                // Not only parse_error: a number beyond a double ("1e400") throws out_of_range,
                // and an escaped exception would end the game instead of reporting the file.
                problems_.Add(file.path, "", std::string("not valid JSON: ") + error.what());
                continue;
            }
            // The empty pointer stands for the whole document; each `/` step on an origin adds a
            // key or an index.
            Origin origin{&file.path, ""};
            if (file.path == kSceneFile) {
                sawScene = true;
                scene_doc_ =
                    std::make_unique<TemplateDoc>(TemplateDoc{"Scene", &file, std::move(json), {}});
            } else if (file.path.starts_with(kTemplateFolder)) {
                AddTemplate(file, std::move(json));
            } else if (file.path.starts_with(kAssetFolder)) {
                // The document moves into `docs_` first, because the asset entries keep pointers
                // into it.
                ParseAssets(docs_.emplace_back(std::move(json)), origin);
            } else {
                problems_.Add(file.path, "",
                              "a JSON file belongs in templates/ or assets/, or is scene.json");
            }
        }
        if (!sawScene)
            problems_.Add(std::string(kSceneFile), "", "missing: the live scene at start");
    }

    void AddTemplate(const ContentFile& file, Json json) {
        std::string name = Stem(file.path);
        // try_emplace leaves the first template in place when the name is taken, so the message
        // can name the file that holds it.
        auto [it, added] =
            templates_.try_emplace(name, TemplateDoc{name, &file, std::move(json), {}});
        if (!added) {
            problems_.Add(
                file.path, "",
                "template name \"" + name + "\" is already used by " + it->second.file->path);
        }
    }

    // A file holds either a single asset or an array of them. With an array the index becomes part
    // of the origin, so a problem points at the exact entry.
    void ParseAssets(const Json& json, const Origin& origin) {
        if (json.is_array()) {
            for (size_t i = 0; i < json.size(); ++i)
                ParseAsset(json[i], origin / i);
        } else {
            ParseAsset(json, origin);
        }
    }

    // Stops at the first problem and drops the entry, unlike the object parsing, which reports a
    // bad key and goes on. The asset joins `assets_` only when it has a name, a known type and a
    // name not used before.
    void ParseAsset(const Json& json, const Origin& origin) {
        if (!json.is_object()) {
            return Expected(origin, "an asset {\"name\": ..., \"type\": ..., \"fields\": ...}",
                            json);
        }
        AssetDoc doc{nullptr, "", nullptr, origin};
        for (auto& [key, value] : json.items()) {
            if (key == "name") {
                if (!value.is_string() || value.get_ref<const std::string&>().empty()) {
                    return Expected(origin / key, "an asset name", value);
                }
                doc.name = value.get<std::string>();
            } else if (key == "type") {
                if (!value.is_string()) return Expected(origin / key, "an asset type name", value);
                doc.type = types_.FindAsset(value.get_ref<const std::string&>());
                if (!doc.type) {
                    return Problem(origin / key,
                                   "unknown asset type \"" + value.get<std::string>() + "\"");
                }
            } else if (key == "fields") {
                if (!value.is_object()) return Expected(origin / key, "an object of fields", value);
                // Only the address is kept. The fields are read in FillAssets, once the asset
                // itself exists.
                doc.fields = &value;
            } else if (key != "description") {
                return Problem(origin / key, "unknown key \"" + key +
                                                 "\"; an asset has name, type, fields and "
                                                 "description");
            }
        }
        if (doc.name.empty()) return Problem(origin, "an asset needs a \"name\"");
        if (!doc.type) return Problem(origin, "an asset needs a \"type\"");
        // Asset names are unique across all files, not just within one. The stored origin lets the
        // message point at the first use.
        auto [it, added] = assetOrigins_.try_emplace(doc.name, origin);
        if (!added) {
            return Problem(origin / "name", "asset name \"" + doc.name + "\" is already used at " +
                                                *it->second.file + ": " + it->second.pointer);
        }
        assets_.push_back(std::move(doc));
    }

    // `out` is written only after all three numbers were read, so a bad value leaves the earlier
    // or inherited one in place.
    bool ReadVec3(const Json& value, const Origin& origin, Vec3& out) {
        float numbers[3];
        if (!content::ReadNumbers(value, numbers, 3)) {
            Expected(origin, "an array of 3 numbers", value);
            return false;
        }
        out = {numbers[0], numbers[1], numbers[2]};
        return true;
    }

    // Placement and activity, shared by full object specs and by overrides.
    bool ReadObjectKey(const std::string& key, const Json& value, const Origin& origin,
                       ObjectSpec& spec) {
        if (key == "name") {
            // A slash separates names in override paths, so a name containing one could not be
            // reached by FindSpec.
            if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
                value.get_ref<const std::string&>().find('/') != std::string::npos) {
                Expected(origin, "an object name without '/'", value);
            } else {
                spec.name = value.get<std::string>();
            }
        } else if (key == "active") {
            if (!value.is_boolean()) {
                Expected(origin, "true or false", value);
            } else {
                spec.active = value.get<bool>();
            }
        } else if (key == "position") {
            // Screen-space objects are placed in pixels; [x, y] leaves z at 0.
            float xy[2];
            // Two numbers are tried first. Anything else goes to ReadVec3, which also reports a
            // bad value, so the message asks for three numbers.
            if (content::ReadNumbers(value, xy, 2)) {
                spec.position = {xy[0], xy[1], 0};
            } else {
                ReadVec3(value, origin, spec.position);
            }
        } else if (key == "rotation") {
            ReadVec3(value, origin, spec.rotation);
        } else if (key == "scale") {
            // A single number scales all axes alike: 2 becomes {2, 2, 2}.
            if (value.is_number()) {
                float s = value.get<float>();
                spec.scale = {s, s, s};
            } else {
                ReadVec3(value, origin, spec.scale);
            }
        } else {
            return false;
        }
        return true;
    }

    // Serves both a component's first parse and its overrides. With inherited speed 1 and range 5,
    // an override of speed 3 leaves range 5 from the base and speed 3 with the override's origin,
    // so a bad value is reported in the file that wrote it.
    void ReadComponentFields(const Json& value, const Origin& origin, ComponentSpec& spec) {
        if (!value.is_object()) return Expected(origin, "an object of fields", value);
        for (auto& [name, field] : value.items()) {
            // Captured through an init-capture: clang before 16 cannot capture a structured
            // binding, and the fuzzer is built with clang.
            auto same = [&key = name](const FieldSpec& f) { return f.name == key; };
            std::erase_if(spec.fields, same);  // an override replaces the inherited value
            spec.fields.push_back({name, &field, origin / name});
        }
    }

    // Gives nothing when the type is missing or unknown, since later stages use `type` without a
    // check. Other problems are reported and the component is kept, so that its remaining keys are
    // still examined.
    std::optional<ComponentSpec> ParseComponent(const Json& json, const Origin& origin) {
        if (!json.is_object()) {
            Expected(origin, "a component {\"type\": ..., \"fields\": ...}", json);
            return std::nullopt;
        }
        ComponentSpec spec;
        spec.origin = origin;
        for (auto& [key, value] : json.items()) {
            if (key == "type") {
                if (!value.is_string()) {
                    Expected(origin / key, "a component type name", value);
                    return std::nullopt;
                }
                spec.type = types_.FindComponent(value.get_ref<const std::string&>());
                if (!spec.type) {
                    Problem(origin / key,
                            "unknown component type \"" + value.get<std::string>() + "\"");
                    return std::nullopt;
                }
            } else if (key == "enabled") {
                if (!value.is_boolean()) {
                    Expected(origin / key, "true or false", value);
                } else {
                    spec.enabled = value.get<bool>();
                }
            } else if (key == "fields") {
                ReadComponentFields(value, origin / key, spec);
            } else {
                Problem(origin / key,
                        "unknown key \"" + key + "\"; a component has type, enabled and fields");
            }
        }
        if (!spec.type) {
            Problem(origin, "a component needs a \"type\"");
            return std::nullopt;
        }
        return spec;
    }

    void ParseComponents(const Json& json, const Origin& origin, ObjectSpec& spec) {
        if (!json.is_array()) return Expected(origin, "a list of components", json);
        for (size_t i = 0; i < json.size(); ++i) {
            // The index in the origin is the position in the JSON list, so it stays right even
            // when earlier entries were dropped.
            if (auto component = ParseComponent(json[i], origin / i)) {
                spec.components.push_back(std::move(*component));
            }
        }
    }

    void ParseChildren(const Json& json, const Origin& origin, ObjectSpec& spec) {
        if (!json.is_array()) return Expected(origin, "a list of objects", json);
        for (size_t i = 0; i < json.size(); ++i) {
            // The empty default name makes a name mandatory for a child, while a template's root
            // falls back on the template's name.
            ObjectSpec child;
            if (ParseObject(json[i], origin / i, child, ""))
                AddChild(spec, std::move(child), origin / i);
        }
    }

    // Sibling names have to differ because paths find a child by name alone. The second of two
    // equal names is reported and left out. Children in different branches may share a name.
    void AddChild(ObjectSpec& parent, ObjectSpec child, const Origin& origin) {
        for (const ObjectSpec& sibling : parent.children) {
            if (sibling.name == child.name) {
                return Problem(origin / "name", "two children of \"" + parent.name +
                                                    "\" are named \"" + child.name +
                                                    "\"; paths must be unique");
            }
        }
        parent.children.push_back(std::move(child));
    }

    // False only when the value isn't an object or ends up without a name. Problems in single
    // keys, components or children are recorded but still give true, so the tree stays usable for
    // finding further problems.
    bool ParseObject(const Json& json, const Origin& origin, ObjectSpec& spec,
                     const std::string& defaultName) {
        if (!json.is_object()) {
            Expected(origin, "an object {\"name\": ..., \"components\": ..., \"children\": ...}",
                     json);
            return false;
        }
        spec.name = defaultName;
        for (auto& [key, value] : json.items()) {
            if (ReadObjectKey(key, value, origin / key, spec)) continue;
            if (key == "components") {
                ParseComponents(value, origin / key, spec);
            } else if (key == "children") {
                ParseChildren(value, origin / key, spec);
            } else {
                Problem(origin / key, "unknown key \"" + key +
                                          "\"; an object has name, active, position, rotation, "
                                          "scale, components and children");
            }
        }
        if (spec.name.empty()) {
            Problem(origin, "an object needs a \"name\"");
            return false;
        }
        return true;
    }

    // ---- templates based on templates --------------------------------------------------------

    void Expand(TemplateDoc& doc) {
        // A template may have been expanded already as the base of another, so a second visit does
        // nothing.
        if (doc.state != TemplateDoc::State::Waiting) return;
        Origin origin{&doc.file->path, ""};
        if (!doc.json.is_object()) {
            doc.state = TemplateDoc::State::Failed;
            return Expected(origin, "a template {\"root\": ...} or {\"base\": ...}", doc.json);
        }
        const Json* root = nullptr;
        const Json* base = nullptr;
        for (auto& [key, value] : doc.json.items()) {
            if (key == "root") {
                root = &value;
            } else if (key == "base") {
                base = &value;
            } else if (key != "overrides" && key != "description") {
                Problem(origin / key, "unknown key \"" + key +
                                          "\"; a template has root, or base and overrides, and "
                                          "description");
            }
        }
        // True when both are missing or both are present; exactly one of them is needed.
        if ((root == nullptr) == (base == nullptr)) {
            doc.state = TemplateDoc::State::Failed;
            return Problem(origin, "a template has either \"root\" or \"base\"");
        }
        if (root) {
            bool ok = ParseObject(*root, origin / "root", doc.spec, doc.name);
            // The scene's root may have a name of its own. A template's root has to match its
            // file, because that is the name templates are found by.
            bool isScene = &doc == scene_doc_.get();
            if (ok && !isScene && doc.spec.name != doc.name) {
                Problem(origin / "root" / "name",
                        "a template's root is named after its file, \"" + doc.name + "\"");
                ok = false;
            }
            doc.state = ok ? TemplateDoc::State::Ready : TemplateDoc::State::Failed;
            return;
        }
        ExpandDerived(doc, *base, origin);
    }

    // Expands the base first, copies its spec and applies the overrides to the copy. Chains work
    // by recursion: with C based on B and B on A, A is finished first, then B, then C.
    void ExpandDerived(TemplateDoc& doc, const Json& base, const Origin& origin) {
        if (!base.is_string()) {
            doc.state = TemplateDoc::State::Failed;
            return Expected(origin / "base", "a template name", base);
        }
        auto it = templates_.find(base.get<std::string>());
        if (it == templates_.end()) {
            doc.state = TemplateDoc::State::Failed;
            return Problem(origin / "base", "no template named " + base.dump());
        }
        TemplateDoc& parent = it->second;
        doc.state = TemplateDoc::State::Expanding;
        // Pushed before the parent's state is tested, so a template based on itself is found too
        // and reported as "A -> A".
        expanding_.push_back(&doc);
        if (parent.state == TemplateDoc::State::Expanding) {
            Problem(origin / "base",
                    "templates are based on each other in a cycle: " + FailCycle(parent));
        } else {
            Expand(parent);
        }
        expanding_.pop_back();
        // With A based on B and B on A, the cycle is noticed while B is expanded, and FailCycle
        // fails both. Back in A, this return avoids a second report.
        if (doc.state == TemplateDoc::State::Failed) return;  // reported inside the cycle
        // Also covers a template that leads into a cycle without being part of it: it is still
        // Expanding here and fails because of its base.
        if (parent.state != TemplateDoc::State::Ready) {
            doc.state = TemplateDoc::State::Failed;
            return Problem(origin / "base", "base template \"" + parent.name + "\" has problems");
        }
        // The copied field specs still point into the parent's JSON, which stays alive in
        // `templates_`. The parent's own spec is untouched, so other templates can derive from it.
        doc.spec = parent.spec;
        doc.spec.name = doc.name;
        // Tested first because `[]` on a JSON object that can be changed would insert a missing
        // key.
        if (doc.json.contains("overrides"))
            ApplyOverrides(doc, doc.json["overrides"], origin / "overrides");
        doc.state = TemplateDoc::State::Ready;
    }

    // Names the loop from `start` round to it again, and fails every template in it so none
    // is reported twice.
    std::string FailCycle(const TemplateDoc& start) {
        std::string text;
        // The stack may begin with templates that only lead into the loop. Starting at `start`
        // leaves those out of the text and of the failures.
        auto first = std::find(expanding_.begin(), expanding_.end(), &start);
        for (auto it = first; it != expanding_.end(); ++it) {
            text += (*it)->name + " -> ";
            (*it)->state = TemplateDoc::State::Failed;
        }
        return text + start.name;
    }

    // Walks one name per step: "Panel/Icon" goes to the child Panel, then to its child Icon. An
    // empty path or "." is the root itself. Null when a name on the way has no match.
    ObjectSpec* FindSpec(ObjectSpec& root, std::string_view path) {
        ObjectSpec* current = &root;
        while (!path.empty() && path != ".") {
            size_t slash = path.find('/');
            std::string_view name = path.substr(0, slash);
            auto it = std::find_if(current->children.begin(), current->children.end(),
                                   [&](const ObjectSpec& child) { return child.name == name; });
            if (it == current->children.end()) return nullptr;
            current = &*it;
            path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
        }
        return current;
    }

    void ApplyOverrides(TemplateDoc& doc, const Json& overrides, const Origin& origin) {
        if (!overrides.is_object())
            return Expected(origin, "an object of paths to overrides", overrides);
        for (auto& [path, patch] : overrides.items()) {
            Origin at = origin / path;
            // Looked up afresh for each path, since an earlier override may have added children
            // and so moved the specs in their vectors.
            ObjectSpec* target = FindSpec(doc.spec, path);
            if (!target) {
                Problem(at, "no object at path \"" + path + "\" in base template");
                continue;
            }
            if (!patch.is_object()) {
                Expected(at, "an override object", patch);
                continue;
            }
            for (auto& [key, value] : patch.items()) {
                Origin keyOrigin = at / key;
                // Caught before ReadObjectKey, which would accept the name and rename the root.
                // Objects further down may be renamed.
                if (key == "name" && target == &doc.spec) {
                    Problem(keyOrigin, "a template's root is named after the template");
                } else if (ReadObjectKey(key, value, keyOrigin, *target)) {
                } else if (key == "components") {
                    // "components" changes components that are already there, while the two "add"
                    // keys append to the lists with the same parsers as a full object.
                    OverrideComponents(*target, value, keyOrigin);
                } else if (key == "addComponents") {
                    ParseComponents(value, keyOrigin, *target);
                } else if (key == "addChildren") {
                    ParseChildren(value, keyOrigin, *target);
                } else {
                    Problem(keyOrigin, "unknown key \"" + key +
                                           "\"; an override has name, active, position, "
                                           "rotation, scale, components, addComponents and "
                                           "addChildren");
                }
            }
        }
    }

    // "Type" overrides the first component of that type, "Type#2" the third.
    void OverrideComponents(ObjectSpec& target, const Json& json, const Origin& origin) {
        if (!json.is_object())
            return Expected(origin, "an object of component types to overrides", json);
        for (auto& [key, patch] : json.items()) {
            Origin at = origin / key;
            std::string typeName = key;
            // A key without '#' means the first component of its type.
            size_t index = 0;
            if (size_t hash = key.find('#'); hash != key.npos) {
                typeName = key.substr(0, hash);
                try {
                    index = std::stoul(key.substr(hash + 1));
                } catch (const std::exception&) {
                    Problem(at, "expected \"Type\" or \"Type#N\"");
                    continue;
                }
            }
            ComponentSpec* found = nullptr;
            size_t seen = 0;
            for (ComponentSpec& component : target.components) {
                // `seen` goes up only on a matching type, because && skips the right side
                // otherwise. For "Light#1" on Light, Camera, Light it compares 0 with 1, passes
                // over the Camera, then compares 1 with 1 and stops at the last.
                if (component.type->name == typeName && seen++ == index) {
                    found = &component;
                    break;
                }
            }
            if (!found) {
                Problem(at, "\"" + target.name + "\" has no " + key +
                                " component to override; add one with addComponents");
                continue;
            }
            if (!patch.is_object()) {
                Expected(at, "an object with enabled and fields", patch);
                continue;
            }
            for (auto& [field, value] : patch.items()) {
                if (field == "enabled" && value.is_boolean()) {
                    found->enabled = value.get<bool>();
                } else if (field == "fields") {
                    ReadComponentFields(value, at / field, *found);
                } else {
                    // Also reached by an "enabled" that isn't a boolean.
                    Problem(at / field, "an override of a component has enabled and fields");
                }
            }
        }
    }

    // ---- building ----------------------------------------------------------------------------

    void MakeAssets() {
        for (AssetDoc& doc : assets_) {
            std::unique_ptr<Asset> asset = doc.type->create();
            asset->SetName(doc.name);
            // `assets_` in the content owns the asset; this pointer and the one in the name map
            // only borrow it.
            doc.asset = asset.get();
            content_->assetsByName_[doc.name] = asset.get();
            content_->assets_.push_back(std::move(asset));
        }
    }

    void BuildTemplates() {
        for (auto& [name, doc] : templates_) {
            // Failed templates have already been reported. The others are still built, so that
            // problems in their fields come out in the same run.
            if (doc.state != TemplateDoc::State::Ready) continue;
            SceneObject& root = Build(doc.spec, nullptr, nullptr, doc);
            content_->templates_[name] = root;
            // Remembered so that Load can destroy the tree if any problem turns up later.
            built_.push_back(&root);
        }
        if (scene_doc_ && scene_doc_->state == TemplateDoc::State::Ready) {
            SceneObject& root = Build(scene_doc_->spec, nullptr, nullptr, *scene_doc_);
            content_->sceneTemplate_ = root;
            built_.push_back(&root);
        }
    }

    // `root` is the template's root, where reference paths start; null while building it.
    SceneObject& Build(const ObjectSpec& spec, SceneObject* parent, SceneObject* root,
                       const TemplateDoc& doc) {
        SceneObject& object = scene_.CreateTemplate(spec.name, parent);
        // Only the outermost call gets a null root. It passes its own object down, so every
        // component in the tree shares the same root.
        if (!root) root = &object;
        object.SetActive(spec.active);
        object.node().SetLocalPosition(spec.position);
        object.node().SetLocalRotation(EulerRotation(spec.rotation));
        object.node().SetLocalScale(spec.scale);
        for (const ComponentSpec& componentSpec : spec.components) {
            Component& component = object.AddComponent(*componentSpec.type);
            if (componentSpec.enabled) component.SetEnabled(*componentSpec.enabled);
            // Fields wait until every template is built, since a field may refer to an object or a
            // template that doesn't exist yet. The spec's address stays good because expansion is
            // over and the specs no longer change.
            pending_.push_back({&component, &componentSpec, root, &doc});
        }
        for (const ObjectSpec& child : spec.children)
            Build(child, &object, root, doc);
        return object;
    }

    // ---- fields ------------------------------------------------------------------------------

    template <class Declares>
    void Fill(Declares& target, std::string_view typeName, const std::vector<FieldSpec>& fields,
              const content::ReadContext& context) {
        FieldList declared;
        target.DeclareFields(declared);
        for (const FieldSpec& spec : fields) {
            const Field* field = declared.Find(spec.name);
            if (!field) {
                // The message lists the fields that do exist, which makes a misspelt name easy to
                // spot.
                Problem(spec.origin, std::string(typeName) + " has no field \"" + spec.name + "\"" +
                                         declared.Listing());
                continue;
            }
            content::ReadField(*field->type, field->value, *spec.value, spec.origin, context);
        }
    }

    void FillAssets() {
        for (AssetDoc& doc : assets_) {
            if (!doc.fields) continue;
            // Assets have no inheritance, so their field specs are made here and last only for
            // this one asset.
            std::vector<FieldSpec> fields;
            for (auto& [name, value] : doc.fields->items()) {
                fields.push_back({name, &value, doc.origin / "fields" / name});
            }
            // The null is the template root: an asset isn't part of any object tree.
            content::ReadContext context{problems_, *content_, types_, source_, nullptr, doc.name};
            Fill(*doc.asset, doc.type->name, fields, context);
        }
    }

    void FillComponents() {
        for (const Pending& pending : pending_) {
            // Reference paths start at the root of the tree the component was built in, so each
            // component brings its own root along.
            content::ReadContext context{problems_, *content_,    types_,
                                         source_,   pending.root, pending.doc->name};
            Fill(*pending.component, pending.spec->type->name, pending.spec->fields, context);
        }
    }

    // Collects the declared fields so they can be searched by name and listed in messages. A
    // pointer from Find holds only while no further field is added, which is the case once
    // DeclareFields has returned.
    class FieldList final : public Fields {
    public:
        const Field* Find(std::string_view name) const {
            for (const Field& field : fields_) {
                if (field.name == name) return &field;
            }
            return nullptr;
        }
        // Made to follow straight on from "has no field", as in "; it has priority, fieldOfView".
        std::string Listing() const {
            if (fields_.empty()) return "; it has no fields";
            std::string text = "; it has ";
            for (size_t i = 0; i < fields_.size(); ++i) {
                text += (i ? ", " : "") + std::string(fields_[i].name);
            }
            return text;
        }

    protected:
        void Visit(const Field& field) override { fields_.push_back(field); }

    private:
        std::vector<Field> fields_;
    };

    // A component that is built but not yet filled, with what is needed to read its fields later.
    // It owns nothing.
    struct Pending {
        Component* component;
        const ComponentSpec* spec;
        SceneObject* root;
        const TemplateDoc* doc;
    };

    const ContentSource& source_;
    const ContentTypes& types_;
    Scene& scene_;
    std::unique_ptr<Content> content_;
    ContentProblems problems_;

    // Map nodes don't move when others are added, so pointers to a TemplateDoc and into its JSON
    // stay good.
    std::map<std::string, TemplateDoc, std::less<>> templates_;
    std::unique_ptr<TemplateDoc> scene_doc_;
    // The chain of derived templates now being expanded, outermost first; FailCycle reads the loop
    // from it.
    std::vector<TemplateDoc*> expanding_;
    // A list, because growing it leaves the documents where they are, and AssetDoc points into
    // them.
    std::list<Json> docs_;
    std::vector<AssetDoc> assets_;
    std::map<std::string, Origin, std::less<>> assetOrigins_;

    std::vector<SceneObject*> built_;
    std::vector<Pending> pending_;
};

// The loader lives only for this call. On failure the result carries the problems, and the
// templates built in `scene` have been destroyed.
LoadedContent LoadContent(const ContentSource& source, const ContentTypes& types, Scene& scene) {
    return ContentLoader(source, types, scene).Load();
}

}  // namespace engine
