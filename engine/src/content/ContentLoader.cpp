// Loading a content source: parse every file, expand templates built on other templates and
// the instances of templates they hold, make the assets and the template trees, then fill
// every declared field. Problems are gathered, never thrown, so one run reports all of them.

#include <algorithm>
#include <functional>
#include <list>
#include <map>
#include <optional>

#include "FieldChecker.h"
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

// The scene is matched by its whole path, while templates and assets are matched by prefix, so
// they may sit in subfolders.
constexpr std::string_view kSceneFile = "scene.json";
constexpr std::string_view kTemplateFolder = "templates/";
constexpr std::string_view kAssetFolder = "assets/";

// A template's objects nest at most this deep and number at most this many once instances
// are copied in: building, copying and destroying walk trees recursively, and nested instances
// could otherwise ask for millions of objects from a few lines.
constexpr int kMaxObjectDepth = 256;
constexpr size_t kMaxTemplateObjects = 10000;
// Templates expand recursively through base and instance.
constexpr size_t kMaxTemplateChain = 256;

// One field value as some file wrote it, not yet checked against the component or asset type. That
// happens in Fill, once the object holding the field exists.
struct FieldSpec {
    std::string name;
    // Points into the parsed document, which the loader keeps in place until the fields are
    // filled. A derived template or an instance copies this pointer, so its inherited values still
    // live in the other template's document.
    const Json* value;
    Origin origin;
    // Reference paths start at the root of the template whose file wrote the value: counting
    // from the field's object up, the scope roots passed before that root is reached.
    int scopesUp = 0;
};

struct ComponentSpec {
    const ComponentType* type = nullptr;
    // Left empty when no file mentions it, and Build then leaves the new component's own state
    // alone.
    std::optional<bool> enabled;
    std::vector<FieldSpec> fields;
    Origin origin;
};

// The plan for one object, with instances and overrides already worked in. Copying it copies the
// whole subtree, which is how bases and instances are reused without touching the template they
// came from.
struct ObjectSpec {
    std::string name;
    // Set on the root of a template or of an instance: that template's name. The root is then
    // where paths written in the template's files start.
    std::string scope;
    bool active = true;
    Vec3 position{0, 0, 0};
    Vec3 rotation{0, 0, 0};
    Vec3 scale{1, 1, 1};
    std::vector<ComponentSpec> components;
    std::vector<ObjectSpec> children;
    // Maps a name to its index in `children`. Indices survive both the vector growing and the
    // whole spec being copied, which pointers would not. They hold because children are only ever
    // appended; removing or reordering one would need this map rebuilt.
    std::map<std::string, size_t, std::less<>> childByName;
    Origin origin;

    // The pointer goes stale as soon as `children` grows, so use it before adding a sibling.
    ObjectSpec* Child(std::string_view childName) {
        auto it = childByName.find(childName);
        return it == childByName.end() ? nullptr : &children[it->second];
    }
};

// Where an object being read sits: its depth (a root is 1) and how many scope roots lie
// between it and the root of the file being read, counting the object itself.
struct Nesting {
    int depth = 1;
    int scopes = 0;
};

// A template file, or the scene file, on its way from parsed JSON to a finished tree of specs.
// Other templates copy `spec`, `objects` and `height` only once the state is Ready.
struct TemplateDoc {
    // Ready means the tree can be built, not that its file had no problems: a bad value or a
    // dropped child is reported and the rest kept. The load as a whole still fails, because Load
    // looks at the gathered problems and not at these states.
    enum class State { Waiting, Expanding, Ready, Failed };
    std::string name;
    const ContentFile* file;
    Json json;
    ObjectSpec spec;
    State state = State::Waiting;
    size_t objects = 0;  // in `spec`, instances included
    int height = 0;      // the depth of its deepest object
    bool tooLarge = false;
};

// A template a document names through `base` or `instance`, expanded before it is read.
struct Dependency {
    std::string name;
    Origin origin;
};

// An asset whose outer keys have been read. `fields` points into a document held in docs_ and is
// null when the asset gives none; `asset` is null until MakeAssets and is owned by the content.
struct AssetDoc {
    const AssetType* type;
    std::string name;
    const Json* fields;
    Origin origin;
    Asset* asset = nullptr;
};

// Drops the folders and the last extension: "templates/ui/Button.v2.json" gives "Button.v2". Since
// folders don't count, files of the same name in two subfolders claim the same template name.
std::string Stem(std::string_view path) {
    size_t slash = path.rfind('/');
    std::string_view file = slash == path.npos ? path : path.substr(slash + 1);
    return std::string(file.substr(0, file.rfind('.')));
}

// The size test comes first because the subtraction would wrap around for a text shorter than
// `end`.
bool EndsWith(std::string_view text, std::string_view end) {
    return text.size() >= end.size() && text.substr(text.size() - end.size()) == end;
}

}  // namespace

// Good for a single Load, which moves the content and the problems out. Pointers run between its
// members: fields point into the JSON documents, pending components into the specs, scopes into
// the spec names. The containers are chosen so that none of these targets move.
class ContentLoader {
public:
    ContentLoader(const ContentSource& source, const ContentTypes& types, Scene& scene)
        : source_(source), types_(types), scene_(scene), content_(std::make_unique<Content>()) {}

    // The order matters. Specs must be complete before anything is built, and every asset and tree
    // must exist before the first field is filled, because reading a field is handed the content
    // and a root object to look things up in. Later steps run even after problems, so that
    // mistakes in the fields are reported in the same run.
    LoadedContent Load() {
        ParseFiles();
        // A template may already have been expanded as a dependency of an earlier one; Expand
        // returns at once for those.
        for (auto& [name, doc] : templates_)
            Expand(doc);
        if (scene_doc_) Expand(*scene_doc_);
        MakeAssets();
        BuildTemplates();
        FillAssets();
        FillComponents();
        // These checks see the whole content, so they run only when every field was read without a
        // problem.
        if (problems_.Empty()) {
            for (const auto& check : types_.Checks())
                check(*content_, problems_);
        }
        LoadedContent result;
        if (problems_.Empty()) {
            result.content = std::move(content_);
        } else {
            // The trees were built inside the caller's scene, so a failed load has to take them
            // out again. Roots are enough, as the children hang below them. The assets go with the
            // loader, which still owns the content here.
            for (SceneObject* root : built_)
                scene_.Destroy(*root);
        }
        result.problems = std::move(problems_);
        return result;
    }

private:
    // The origin's file is dereferenced, so an origin without a file must not be passed here.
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
            if (!EndsWith(file.path, ".json")) continue;
            // Tested before parsing, so an oversized file costs one message and no parsing work.
            // Like the other problems in this loop, it skips just this file.
            if (file.text.size() > kMaxContentFileBytes) {
                problems_.Add(file.path, "", kContentFileTooLarge);
                continue;
            }
            std::string problem;
            std::optional<Json> parsed = content::ParseDocument(file.text, problem);
            if (!parsed) {
                problems_.Add(file.path, "", problem);
                continue;
            }
            Json json = std::move(*parsed);
            // Keeps the address of the path inside source_.files, so the source must stay
            // unchanged for as long as the loader runs.
            Origin origin{&file.path, ""};
            if (file.path == kSceneFile) {
                sawScene = true;
                scene_doc_ =
                    std::make_unique<TemplateDoc>(TemplateDoc{"Scene", &file, std::move(json), {}});
            } else if (file.path.starts_with(kTemplateFolder)) {
                AddTemplate(file, std::move(json));
            } else if (file.path.starts_with(kAssetFolder)) {
                // The document moves to its final place in docs_ before it is read, because the
                // assets found in it keep pointers to their fields.
                ParseAssets(docs_.emplace_back(std::move(json)), origin);
            } else {
                problems_.Add(file.path, "",
                              "a JSON file belongs in templates/ or assets/, or is scene.json");
            }
        }
        if (!sawScene)
            problems_.Add(std::string(kSceneFile), "", "missing: the live scene at start");
    }

    // The first file to claim a name keeps it. A later one is reported and dropped, so its
    // contents are not read for further problems.
    void AddTemplate(const ContentFile& file, Json json) {
        std::string name = Stem(file.path);
        auto [it, added] =
            templates_.try_emplace(name, TemplateDoc{name, &file, std::move(json), {}});
        if (!added) {
            problems_.Add(
                file.path, "",
                "template name \"" + name + "\" is already used by " + it->second.file->path);
        }
    }

    // A file holds either one asset or an array of them. With an array the index becomes part of
    // the origin, so a message can tell the third asset from the fourth.
    void ParseAssets(const Json& json, const Origin& origin) {
        if (json.is_array()) {
            for (size_t i = 0; i < json.size(); ++i)
                ParseAsset(json[i], origin / i);
        } else {
            ParseAsset(json, origin);
        }
    }

    // The first problem drops the asset, since a half-read one could not be made or named. The
    // contents of `fields` are not looked at here; FillAssets does that once the type's declared
    // fields are at hand.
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
                doc.fields = &value;
            } else if (key != "description") {
                return Problem(origin / key, "unknown key \"" + key +
                                                 "\"; an asset has name, type, fields and "
                                                 "description");
            }
        }
        if (doc.name.empty()) return Problem(origin, "an asset needs a \"name\"");
        if (!doc.type) return Problem(origin, "an asset needs a \"type\"");
        // Names are unique across all asset files and types, because the content finds an asset by
        // name alone. The name is claimed only after the other checks, so an asset that failed
        // them does not block another of the same name.
        auto [it, added] = assetOrigins_.try_emplace(doc.name, origin);
        if (!added) {
            return Problem(origin / "name", "asset name \"" + doc.name + "\" is already used at " +
                                                *it->second.file + ": " + it->second.pointer);
        }
        assets_.push_back(std::move(doc));
    }

    // Leaves `out` as it was on failure, so an object keeps its default or inherited value and
    // reading can go on.
    bool ReadVec3(const Json& value, const Origin& origin, Vec3& out) {
        float numbers[3];
        if (!content::ReadNumbers(value, numbers, 3)) {
            Expected(origin, "an array of 3 numbers", value);
            return false;
        }
        out = {numbers[0], numbers[1], numbers[2]};
        return true;
    }

    std::optional<std::string> ReadName(const Json& value, const Origin& origin) {
        // FindTarget splits paths at '/', so an object with a slash in its name could not be
        // reached by an override.
        if (!value.is_string() || value.get_ref<const std::string&>().empty() ||
            value.get_ref<const std::string&>().find('/') != std::string::npos) {
            Expected(origin, "an object name without '/'", value);
            return std::nullopt;
        }
        return value.get<std::string>();
    }

    // Placement and activity, shared by objects, instances and overrides.
    bool ReadPlacementKey(const std::string& key, const Json& value, const Origin& origin,
                          ObjectSpec& spec) {
        // The result says whether the key belongs here, not whether its value was good. A bad
        // value is reported and still returns true; otherwise the caller would go on to report the
        // key as unknown as well.
        if (key == "active") {
            if (!value.is_boolean()) {
                Expected(origin, "true or false", value);
            } else {
                spec.active = value.get<bool>();
            }
        } else if (key == "position") {
            // Screen-space objects are placed in pixels; [x, y] leaves z at 0.
            float xy[2];
            // Two numbers are tried before three. [120, 40] gives (120, 40, 0), and in an override
            // it also resets an inherited z to 0 instead of keeping it.
            if (content::ReadNumbers(value, xy, 2)) {
                spec.position = {xy[0], xy[1], 0};
            } else {
                ReadVec3(value, origin, spec.position);
            }
        } else if (key == "rotation") {
            ReadVec3(value, origin, spec.rotation);
        } else if (key == "scale") {
            float s = 0;
            // A single number scales evenly: 2 gives (2, 2, 2). Anything else must be three
            // numbers.
            if (content::ReadFloat(value, s)) {
                spec.scale = {s, s, s};
            } else {
                ReadVec3(value, origin, spec.scale);
            }
        } else {
            return false;
        }
        return true;
    }

    void ReadComponentFields(const Json& value, const Origin& origin, int scopes,
                             ComponentSpec& spec) {
        // Serves both a component's first reading and its overrides. `scopes` belongs to the file
        // being read, so it goes with the values written here and not with the inherited ones
        // beside them.
        if (!value.is_object()) return Expected(origin, "an object of fields", value);
        for (auto& [name, field] : value.items()) {
            // Captured through an init-capture: clang before 16 cannot capture a structured
            // binding, and the fuzzer is built with clang.
            auto same = [&key = name](const FieldSpec& f) { return f.name == key; };
            // Removing the old entry first keeps each field name in the list once. The new entry
            // brings its own origin and scope count, so a problem points at the overriding file
            // and a reference path starts from that file's root. The value is replaced whole:
            // overriding a list does not merge it with the inherited one.
            std::erase_if(spec.fields, same);  // an override replaces the inherited value
            spec.fields.push_back({name, &field, origin / name, scopes});
        }
    }

    // Returns nothing only when there is no usable type, as nothing could be built then. Other
    // mistakes are reported and the component is kept, so its fields are still checked later.
    std::optional<ComponentSpec> ParseComponent(const Json& json, const Origin& origin,
                                                int scopes) {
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
                ReadComponentFields(value, origin / key, scopes, spec);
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

    // Appends to what the object has, which lets "components" and "addComponents" share it. An
    // entry that fails is left out and the ones after it are still read.
    void ParseComponents(const Json& json, const Origin& origin, int scopes, ObjectSpec& spec) {
        if (!json.is_array()) return Expected(origin, "a list of components", json);
        for (size_t i = 0; i < json.size(); ++i) {
            if (auto component = ParseComponent(json[i], origin / i, scopes)) {
                spec.components.push_back(std::move(*component));
            }
        }
    }

    // `nesting` is where the children go: one level below `spec`.
    void ParseChildren(const Json& json, const Origin& origin, Nesting nesting, ObjectSpec& spec) {
        if (!json.is_array()) return Expected(origin, "a list of objects", json);
        for (size_t i = 0; i < json.size(); ++i) {
            ObjectSpec child;
            // The empty default name means a plain child has to name itself, while an instance
            // falls back on its template's name. A child that fails is dropped and its siblings
            // are still read.
            if (ParseObject(json[i], origin / i, nesting, child, ""))
                AddChild(spec, std::move(child), origin / i);
        }
    }

    void AddChild(ObjectSpec& parent, ObjectSpec child, const Origin& origin) {
        // The size before the push is the index the child is about to take: with two children
        // present the new one is stored as 2. A duplicate name leaves both the map and the list
        // unchanged.
        if (!parent.childByName.try_emplace(child.name, parent.children.size()).second) {
            return Problem(origin / "name", TwoChildren(parent, child.name));
        }
        parent.children.push_back(std::move(child));
    }

    static std::string TwoChildren(const ObjectSpec& parent, const std::string& name) {
        return "two children of \"" + parent.name + "\" are named \"" + name +
               "\"; paths must be unique";
    }

    // Counts objects into the template being read; past the limit the template fails, reported
    // once, and the rest of it is skipped.
    bool CountObjects(size_t count, const Origin& origin) {
        TemplateDoc& doc = *reading_;
        // Stays false once the limit was passed, without a second message. That stops the reading
        // of every later object in this template.
        if (doc.tooLarge) return false;
        // An instance adds its whole tree in one step: 9,990 objects plus an instance of 20 make
        // 10,010 and fail, while exactly 10,000 still pass.
        doc.objects += count;
        if (doc.objects <= kMaxTemplateObjects) return true;
        doc.tooLarge = true;
        Problem(origin, "a template holds at most " + std::to_string(kMaxTemplateObjects) +
                            " objects, counting those its instances copy in");
        return false;
    }

    // Also records the deepest level seen, so a file that instances this template can work out the
    // combined depth without walking the tree. Needs reading_, so it may only run while Expand is
    // reading a template.
    bool CheckDepth(int depth, const Origin& origin) {
        if (depth > kMaxObjectDepth) {
            Problem(origin,
                    "objects nest deeper than " + std::to_string(kMaxObjectDepth) + " levels");
            return false;
        }
        reading_->height = std::max(reading_->height, depth);
        return true;
    }

    // Fills `spec` and returns false when it is unusable and must be dropped. Unknown keys and bad
    // placement values don't count as that; they are reported and the object is kept.
    bool ParseObject(const Json& json, const Origin& origin, Nesting nesting, ObjectSpec& spec,
                     const std::string& defaultName) {
        if (!json.is_object()) {
            Expected(origin, "an object {\"name\": ..., \"components\": ..., \"children\": ...}",
                     json);
            return false;
        }
        // Decided before anything else, because an instance accepts other keys and counts all the
        // objects of its template, not one.
        if (json.contains("instance")) return ParseInstance(json, origin, nesting, spec);
        // Checked before the children are read, so the recursion ends at the depth limit however
        // deep the file nests.
        if (!CheckDepth(nesting.depth, origin) || !CountObjects(1, origin)) return false;
        spec.name = defaultName;
        spec.origin = origin;
        for (auto& [key, value] : json.items()) {
            if (ReadPlacementKey(key, value, origin / key, spec)) continue;
            if (key == "name") {
                if (auto name = ReadName(value, origin / key)) spec.name = std::move(*name);
            } else if (key == "components") {
                ParseComponents(value, origin / key, nesting.scopes, spec);
            } else if (key == "children") {
                // Children are one level deeper but in the same scope: a plain object does not
                // start paths of its own, only an instance does.
                ParseChildren(value, origin / key, {nesting.depth + 1, nesting.scopes}, spec);
            } else {
                Problem(origin / key, "unknown key \"" + key +
                                          "\"; an object has name, active, position, rotation, "
                                          "scale, components and children, or is an instance");
            }
        }
        if (spec.name.empty()) {
            Problem(origin, "an object needs a \"name\"");
            return false;
        }
        return true;
    }

    // A copy of a whole template in place of a child, placed, named and overridden here.
    bool ParseInstance(const Json& json, const Origin& origin, Nesting nesting, ObjectSpec& spec) {
        // ParseObject has already made sure that the key is there.
        const Json& name = json["instance"];
        if (!name.is_string()) {
            Expected(origin / "instance", "a template name", name);
            return false;
        }
        auto it = templates_.find(name.get_ref<const std::string&>());
        if (it == templates_.end()) {
            Problem(origin / "instance", "no template named " + name.dump());
            return false;
        }
        const TemplateDoc& source = it->second;
        // Dependencies were expanded before this file was read, so a template that isn't Ready
        // here has failed and its own problems are already reported. This message only tells why
        // the instance is missing.
        if (source.state != TemplateDoc::State::Ready) {
            Problem(origin / "instance", "template \"" + source.name + "\" has problems");
            return false;
        }
        // The template's root takes the place of the child, so one level is shared. At depth 3 a
        // template of height 4 reaches down to 3 - 1 + 4 = 6.
        if (nesting.depth - 1 + source.height > kMaxObjectDepth) {
            Problem(origin / "instance", "objects nest deeper than " +
                                             std::to_string(kMaxObjectDepth) + " levels once \"" +
                                             source.name + "\" is copied in");
            return false;
        }
        if (!CountObjects(source.objects, origin)) return false;
        reading_->height = std::max(reading_->height, nesting.depth - 1 + source.height);
        // A full copy, so overrides here change neither the template nor its other instances. The
        // copied `scope` is what makes this object a scope root; a new "name" below leaves it
        // alone.
        spec = source.spec;
        spec.name = source.name;
        // Only the root now points at the place of the instance. Objects and components further
        // down keep origins in the template's own file, where their mistakes would have to be
        // corrected.
        spec.origin = origin;
        // The copy's own fields keep starting at its root; what this file writes starts at
        // this file's root, one scope root further out.
        Nesting inside{nesting.depth, nesting.scopes + 1};
        for (auto& [key, value] : json.items()) {
            if (ReadPlacementKey(key, value, origin / key, spec)) continue;
            if (key == "name") {
                if (auto read = ReadName(value, origin / key)) spec.name = std::move(*read);
            } else if (key == "overrides") {
                ApplyOverrides(spec, inside, value, origin / key,
                               "template \"" + source.name + "\"");
            } else if (key != "instance") {
                Problem(origin / key, "unknown key \"" + key +
                                          "\"; an instance has instance, name, active, "
                                          "position, rotation, scale and overrides");
            }
        }
        return true;
    }

    // ---- templates based on templates and instancing them ------------------------------------

    void Expand(TemplateDoc& doc) {
        // Makes the call harmless to repeat: each document is read once, whether Load or a
        // dependent template gets to it first.
        if (doc.state != TemplateDoc::State::Waiting) return;
        Origin origin{&doc.file->path, ""};
        if (!doc.json.is_object()) {
            doc.state = TemplateDoc::State::Failed;
            return Expected(origin, "a template {\"root\": ...} or {\"base\": ...}", doc.json);
        }
        const Json* root = nullptr;
        const Json* base = nullptr;
        // Both keys are collected before either is read, so their order in the file does not
        // matter.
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
        // True when both are missing and also when both are given.
        if ((root == nullptr) == (base == nullptr)) {
            doc.state = TemplateDoc::State::Failed;
            return Problem(origin, "a template has either \"root\" or \"base\"");
        }
        // Marked and pushed before its dependencies are followed, so that a path leading back here
        // is recognised as a cycle. expanding_ runs from the outermost template to the innermost,
        // and each push is matched by the pop at the end, on failure too.
        doc.state = TemplateDoc::State::Expanding;
        expanding_.push_back(&doc);
        ExpandDependencies(doc, origin);
        // A deeper call may have failed this template as part of a cycle or of a chain that is too
        // long. It is then not read at all.
        if (doc.state == TemplateDoc::State::Expanding) {
            // Every template it names is ready or failed now, so reading it expands no other.
            reading_ = &doc;
            // One reading_ pointer is enough because readings do not nest. CountObjects and
            // CheckDepth add to the template it names.
            bool ok = root ? ReadRoot(doc, *root, origin) : ReadDerived(doc, *base, origin);
            reading_ = nullptr;
            // A derived template arrives with its base's name here. Replacing it keeps a single
            // scope root, so paths from the base's file and from this one both start at the same
            // object.
            doc.spec.scope = doc.name;
            // tooLarge is tested separately because an object refused for the limit may be a
            // child, which ParseChildren drops while the root still succeeds.
            doc.state =
                ok && !doc.tooLarge ? TemplateDoc::State::Ready : TemplateDoc::State::Failed;
        }
        expanding_.pop_back();
    }

    // Brings every template this one names to Ready or Failed before it is read, looking out for
    // cycles and for chains too long for the recursion.
    void ExpandDependencies(TemplateDoc& doc, const Origin& origin) {
        std::vector<Dependency> dependencies;
        ScanTemplate(doc.json, origin, dependencies);
        for (const Dependency& dependency : dependencies) {
            auto it = templates_.find(dependency.name);
            if (it == templates_.end()) continue;  // reported where it is read
            TemplateDoc& other = it->second;
            // The named template is still on the stack, so the path has come back to it. If A
            // instances B and B is based on A, the message reads "A -> B -> A". Templates further
            // out that merely lead into the cycle are not failed here; they report that the
            // template they name has problems.
            if (other.state == TemplateDoc::State::Expanding) {
                Problem(dependency.origin,
                        "templates are based on or instance each other in a cycle: " +
                            FailChain(other) + " -> " + other.name);
            } else if (other.state == TemplateDoc::State::Waiting &&
                       expanding_.size() >= kMaxTemplateChain) {
                // All templates on the stack fail, hence the call below, whose text is not needed.
                // The one that would have come next stays Waiting and is expanded later from Load,
                // with a fresh stack.
                Problem(dependency.origin, "more than " + std::to_string(kMaxTemplateChain) +
                                               " templates are based on or instance one "
                                               "another, from \"" +
                                               expanding_.front()->name + "\" to \"" + other.name +
                                               "\"");
                FailChain(*expanding_.front());
            } else {
                Expand(other);
            }
            // The call above may have failed this template through the chain, and then its other
            // dependencies no longer matter.
            if (doc.state == TemplateDoc::State::Failed) return;  // reported once, in the chain
        }
    }

    // The templates a document names, found the way ReadRoot and ReadDerived will read it.
    void ScanTemplate(const Json& json, const Origin& origin, std::vector<Dependency>& out) {
        // The scan has to follow every place where reading accepts an instance. If reading learns
        // a new one and the scan does not, the template named there can still be Waiting when it
        // is read and is reported as having problems. Malformed parts are passed over quietly,
        // since reading reports them.
        if (auto base = json.find("base"); base != json.end() && base->is_string())
            out.push_back({base->get<std::string>(), origin / "base"});
        if (auto root = json.find("root"); root != json.end())
            ScanObject(*root, origin / "root", out);
        if (auto overrides = json.find("overrides"); overrides != json.end())
            ScanOverrides(*overrides, origin / "overrides", out);
    }

    void ScanObject(const Json& json, const Origin& origin, std::vector<Dependency>& out) {
        if (!json.is_object()) return;
        // As in ParseInstance, an object with this key is treated purely as an instance:
        // "children" beside it is not searched, but its overrides may add objects.
        if (auto instance = json.find("instance"); instance != json.end()) {
            if (instance->is_string())
                out.push_back({instance->get<std::string>(), origin / "instance"});
            if (auto overrides = json.find("overrides"); overrides != json.end())
                ScanOverrides(*overrides, origin / "overrides", out);
            return;
        }
        auto children = json.find("children");
        if (children == json.end() || !children->is_array()) return;
        for (size_t i = 0; i < children->size(); ++i)
            ScanObject((*children)[i], origin / "children" / i, out);
    }

    void ScanOverrides(const Json& json, const Origin& origin, std::vector<Dependency>& out) {
        if (!json.is_object()) return;
        // Of the keys in an override only "addChildren" can bring in new objects, and so new
        // instances.
        for (auto& [path, patch] : json.items()) {
            if (!patch.is_object()) continue;
            auto added = patch.find("addChildren");
            if (added == patch.end() || !added->is_array()) continue;
            for (size_t i = 0; i < added->size(); ++i)
                ScanObject((*added)[i], origin / path / "addChildren" / i, out);
        }
    }

    // Fails the templates from `start` to the innermost one being expanded, so that none is
    // reported again, and names them.
    std::string FailChain(const TemplateDoc& start) {
        std::string text;
        // `start` has to be on the stack; otherwise nothing is failed and the text is empty. The
        // callers pass a template that is Expanding or the front of the stack.
        auto first = std::find(expanding_.begin(), expanding_.end(), &start);
        for (auto it = first; it != expanding_.end(); ++it) {
            text += (it == first ? "" : " -> ") + (*it)->name;
            (*it)->state = TemplateDoc::State::Failed;
        }
        return text;
    }

    bool ReadRoot(TemplateDoc& doc, const Json& root, const Origin& origin) {
        // Caught here because ParseObject would accept it and turn the root into an instance.
        if (root.is_object() && root.contains("instance")) {
            Problem(origin / "root" / "instance",
                    "a template's root is not an instance; build on a template with \"base\"");
            return false;
        }
        // The empty nesting stands for depth 1 and no scopes. The file's name is the default, so a
        // root may leave its name out.
        if (!ParseObject(root, origin / "root", {}, doc.spec, doc.name)) return false;
        // The scene's root may have any name, as no template can refer to it. Other roots must
        // match their file, the name by which they are based on, instanced and stored.
        bool isScene = &doc == scene_doc_.get();
        if (!isScene && doc.spec.name != doc.name) {
            Problem(origin / "root" / "name",
                    "a template's root is named after its file, \"" + doc.name + "\"");
            return false;
        }
        return true;
    }

    bool ReadDerived(TemplateDoc& doc, const Json& base, const Origin& origin) {
        if (!base.is_string()) {
            Expected(origin / "base", "a template name", base);
            return false;
        }
        // As with instances, the base was expanded beforehand, so anything but Ready means it
        // failed and has been reported.
        auto it = templates_.find(base.get_ref<const std::string&>());
        if (it == templates_.end()) {
            Problem(origin / "base", "no template named " + base.dump());
            return false;
        }
        const TemplateDoc& parent = it->second;
        if (parent.state != TemplateDoc::State::Ready) {
            Problem(origin / "base", "base template \"" + parent.name + "\" has problems");
            return false;
        }
        // Starts from the base's finished tree, which already includes whatever the base
        // inherited. The copied field values still point into the base's document, which stays in
        // templates_.
        doc.spec = parent.spec;
        doc.spec.name = doc.name;
        // Starting from the base's totals makes objects added by the overrides count on top of the
        // inherited ones.
        doc.objects = parent.objects;
        doc.height = parent.height;
        // Tested first because indexing a JSON object that isn't const would insert the missing
        // key. Problems inside the overrides are reported but don't fail the template.
        if (doc.json.contains("overrides"))
            ApplyOverrides(doc.spec, {}, doc.json["overrides"], origin / "overrides",
                           "base template");
        return true;
    }

    // Holds pointers into vectors of children, so it is good for one override only. Adding
    // children elsewhere in the tree may move the objects it points at.
    struct Target {
        ObjectSpec* object;
        ObjectSpec* parent;  // null for the root
        Nesting nesting;
    };

    // The object at `path` below `root`, which sits at `nesting`.
    std::optional<Target> FindTarget(ObjectSpec& root, std::string_view path, Nesting nesting) {
        Target target{&root, nullptr, nesting};
        // An empty path or "." is the root itself.
        while (!path.empty() && path != ".") {
            size_t slash = path.find('/');
            ObjectSpec* child = target.object->Child(path.substr(0, slash));
            if (!child) return std::nullopt;
            // Each step goes one level down, and one scope further in when the child is an
            // instance. From depth 1 and scope 0, "Hull/Lamp" with a plain Hull and an instanced
            // Lamp ends at depth 3 and scope 1, so a field written there finds its way back to
            // this file's root.
            target = {child,
                      target.object,
                      {target.nesting.depth + 1, target.nesting.scopes + !child->scope.empty()}};
            path = slash == path.npos ? std::string_view{} : path.substr(slash + 1);
        }
        return target;
    }

    // Overrides of the tree under `root` (a derived template's root, or an instance), as the
    // file being read writes them. `owner` names the tree in messages.
    void ApplyOverrides(ObjectSpec& root, Nesting nesting, const Json& overrides,
                        const Origin& origin, const std::string& owner) {
        if (!overrides.is_object())
            return Expected(origin, "an object of paths to overrides", overrides);
        for (auto& [path, patch] : overrides.items()) {
            Origin at = origin / path;
            // Looked up afresh for each path, since an earlier override may have added children,
            // which moves objects in memory, or renamed one, after which only its new name is
            // found.
            std::optional<Target> target = FindTarget(root, path, nesting);
            if (!target) {
                Problem(at, "no object at path \"" + path + "\" in " + owner);
                continue;
            }
            if (!patch.is_object()) {
                Expected(at, "an override object", patch);
                continue;
            }
            ApplyOverride(*target, patch, at);
        }
    }

    // "components" changes components that are there already, while "addComponents" and
    // "addChildren" append. Added objects count towards the limits of the template being read.
    void ApplyOverride(const Target& target, const Json& patch, const Origin& at) {
        ObjectSpec& object = *target.object;
        const Nesting& nesting = target.nesting;
        for (auto& [key, value] : patch.items()) {
            Origin keyOrigin = at / key;
            if (ReadPlacementKey(key, value, keyOrigin, object)) continue;
            if (key == "name") {
                Rename(target, value, keyOrigin);
            } else if (key == "components") {
                OverrideComponents(object, value, keyOrigin, nesting.scopes);
            } else if (key == "addComponents") {
                ParseComponents(value, keyOrigin, nesting.scopes, object);
            } else if (key == "addChildren") {
                ParseChildren(value, keyOrigin, {nesting.depth + 1, nesting.scopes}, object);
            } else {
                Problem(keyOrigin, "unknown key \"" + key +
                                       "\"; an override has name, active, position, "
                                       "rotation, scale, components, addComponents and "
                                       "addChildren");
            }
        }
    }

    void Rename(const Target& target, const Json& value, const Origin& origin) {
        // The root is in no parent's name index, so there is nothing here to move. Its name comes
        // from elsewhere.
        if (!target.parent) {
            return Problem(origin,
                           "the root is named by the template, or by the instance's "
                           "own \"name\"");
        }
        std::optional<std::string> name = ReadName(value, origin);
        // Keeping the same name is allowed. Without this test the object would be found in the
        // index and reported as its own duplicate.
        if (!name || *name == target.object->name) return;
        auto& index = target.parent->childByName;
        if (index.contains(*name)) return Problem(origin, TwoChildren(*target.parent, *name));
        // Found without a check because each child is indexed under its current name; whoever
        // changes the name must change the index with it. The position is carried over, so a
        // rename does not reorder the children.
        auto old = index.find(target.object->name);
        size_t position = old->second;
        index.erase(old);
        index.emplace(*name, position);
        target.object->name = std::move(*name);
    }

    // "Type" overrides the first component of that type, "Type#2" the third.
    void OverrideComponents(ObjectSpec& target, const Json& json, const Origin& origin,
                            int scopes) {
        if (!json.is_object())
            return Expected(origin, "an object of component types to overrides", json);
        for (auto& [key, patch] : json.items()) {
            Origin at = origin / key;
            std::string typeName = key;
            size_t index = 0;
            if (size_t hash = key.find('#'); hash != key.npos) {
                typeName = key.substr(0, hash);
                try {
                    // Throws when there are no digits or the number is too large; both are
                    // reported as the same mistake, and the next key is tried.
                    index = std::stoul(key.substr(hash + 1));
                } catch (const std::exception&) {
                    Problem(at, "expected \"Type\" or \"Type#N\"");
                    continue;
                }
            }
            ComponentSpec* found = nullptr;
            size_t seen = 0;
            for (ComponentSpec& component : target.components) {
                // `seen` goes up only for components of the right type. With Light, Mesh, Light,
                // the key "Light#1" passes the first Light, ignores Mesh and stops at the second
                // Light.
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
                    // Earlier values not named here stay in place, so an override lists only the
                    // fields it changes.
                    ReadComponentFields(value, at / field, scopes, *found);
                } else {
                    Problem(at / field, "an override of a component has enabled and fields");
                }
            }
        }
    }

    // ---- building ----------------------------------------------------------------------------

    void MakeAssets() {
        // Creates each asset with its fields unfilled, so that later an asset can be found by name
        // whatever the order of the files. The raw pointers stay good when ownership moves into
        // the content, as the asset itself does not move.
        for (AssetDoc& doc : assets_) {
            std::unique_ptr<Asset> asset = doc.type->create();
            asset->SetName(doc.name);
            doc.asset = asset.get();
            Remember(asset.get(), doc.origin);
            content_->assetsByName_[doc.name] = asset.get();
            content_->assets_.push_back(std::move(asset));
        }
    }

    void BuildTemplates() {
        for (auto& [name, doc] : templates_) {
            // Failed templates are left out, but the others are built even though the load can no
            // longer succeed, so that mistakes in their fields are found too.
            if (doc.state != TemplateDoc::State::Ready) continue;
            SceneObject& root = Build(doc.spec, nullptr, -1);
            content_->templates_[name] = root;
            // Kept so that Load can destroy the tree if anything goes wrong.
            built_.push_back(&root);
        }
        if (scene_doc_ && scene_doc_->state == TemplateDoc::State::Ready) {
            SceneObject& root = Build(scene_doc_->spec, nullptr, -1);
            content_->sceneTemplate_ = root;
            built_.push_back(&root);
        }
    }

    // `scope` indexes the scope root nearest above, where its template's paths start.
    SceneObject& Build(const ObjectSpec& spec, SceneObject* parent, int scope) {
        // Makes one object and, below it, its children, leaving every component's fields for
        // FillComponents. A reference may name an object that comes later in the tree.
        SceneObject& object = scene_.CreateTemplate(spec.name, parent);
        Remember(&object, spec.origin);
        if (!spec.scope.empty()) {
            // The name is kept as a pointer into the spec, so specs must not change once building
            // has begun.
            scopes_.push_back({&object, &spec.scope, scope});
            // An index and not a pointer, because scopes_ grows while the tree is built. `scope`
            // is this call's own copy, so an instance changes it for its own components and
            // children but not for its siblings.
            scope = static_cast<int>(scopes_.size()) - 1;
        }
        object.SetActive(spec.active);
        object.node().SetLocalPosition(spec.position);
        object.node().SetLocalRotation(EulerRotation(spec.rotation));
        object.node().SetLocalScale(spec.scale);
        for (const ComponentSpec& componentSpec : spec.components) {
            Component& component = object.AddComponent(*componentSpec.type);
            Remember(&component, componentSpec.origin);
            if (componentSpec.enabled) component.SetEnabled(*componentSpec.enabled);
            // Queues the component with the innermost scope around it. Values written by files
            // further out are sorted out field by field later.
            pending_.push_back({&component, &componentSpec, scope});
        }
        for (const ObjectSpec& child : spec.children)
            Build(child, &object, scope);
        return object;
    }

    // Files are remembered by address, so a lookup has to pass the same SceneObject, Component or
    // Asset pointer that was stored here.
    void Remember(const void* made, const Origin& origin) {
        content_->origins_[made] = {*origin.file, origin.pointer};
    }

    // ---- fields ------------------------------------------------------------------------------

    template <class Declares, class ContextOf>
    void Fill(Declares& target, std::string_view typeName, const std::vector<FieldSpec>& fields,
              const Origin& owner, const ContextOf& contextOf) {
        // Shared by assets and components. `contextOf` supplies the reading context, which can
        // differ between fields of one component because they may come from different files.
        Fields declared = FieldsOf(target);
        std::vector<content::GivenField> given;
        for (const FieldSpec& spec : fields) {
            const Field* field = declared.Find(spec.name);
            if (!field) {
                Problem(spec.origin, std::string(typeName) + " has no field \"" + spec.name + "\"" +
                                         Listing(declared));
                continue;
            }
            // A context of its own for each field, so the count of reported problems tells whether
            // this one was read. CheckFields is given that along with the name.
            const content::ReadContext context = contextOf(spec);
            content::ReadField(*field->type, field->value, *spec.value, spec.origin, context);
            given.push_back({field->name, spec.origin, context.reported == 0});
        }
        // Called even when no fields were given, so the rules on declared fields are checked for a
        // bare component too.
        content::CheckFields(declared, given, owner, problems_);
    }

    // Ends the message about an unknown field with the valid names. For the camera component it
    // would give "; it has fieldOfView, nearClip, farClip".
    static std::string Listing(const Fields& declared) {
        if (declared.All().empty()) return "; it has no fields";
        std::string text = "; it has ";
        for (const Field& field : declared.All()) {
            text += (&field == &declared.All().front() ? "" : ", ") + std::string(field.name);
        }
        return text;
    }

    void FillAssets() {
        for (AssetDoc& doc : assets_) {
            std::vector<FieldSpec> fields;
            if (doc.fields) {
                for (auto& [name, value] : doc.fields->items()) {
                    fields.push_back({name, &value, doc.origin / "fields" / name});
                }
            }
            // An asset lies in no tree, so there is no root object for paths to start from, and
            // its own name stands where a component's context has the template's.
            content::ReadContext context{problems_, *content_, types_, source_, nullptr, doc.name};
            Fill(*doc.asset, doc.type->name, fields, doc.origin,
                 [&](const FieldSpec&) { return context; });
        }
    }

    void FillComponents() {
        for (const Pending& pending : pending_) {
            auto contextOf = [&](const FieldSpec& field) {
                // Climbs from the scope the component was built in to the one whose file wrote the
                // value. Take a scene holding a Boat that holds a Lamp: a field of the Lamp from
                // its own file climbs 0 and starts at the Lamp, one overridden in Boat's file
                // climbs 1 to the Boat, and one overridden in the scene climbs 2 to the scene's
                // root.
                int scope = pending.scope;
                for (int up = 0; up < field.scopesUp && scopes_[scope].outer >= 0; ++up)
                    scope = scopes_[scope].outer;
                const Scope& start = scopes_[scope];
                return content::ReadContext{problems_, *content_,  types_,
                                            source_,   start.root, *start.name};
            };
            Fill(*pending.component, pending.spec->type->name, pending.spec->fields,
                 pending.spec->origin, contextOf);
        }
    }

    // The root of a template or an instance as built, and the scope root around it (-1: none).
    struct Scope {
        SceneObject* root;
        const std::string* name;
        int outer;
    };

    // A built component waiting for its fields. `spec` points into a template's tree of specs,
    // which therefore has to outlive the filling.
    struct Pending {
        Component* component;
        const ComponentSpec* spec;
        int scope;
    };

    const ContentSource& source_;
    const ContentTypes& types_;
    Scene& scene_;
    std::unique_ptr<Content> content_;
    ContentProblems problems_;

    // A map keeps its entries in place as it grows, which the pointers in expanding_, reading_ and
    // the field values rely on.
    std::map<std::string, TemplateDoc, std::less<>> templates_;
    std::unique_ptr<TemplateDoc> scene_doc_;
    std::vector<TemplateDoc*> expanding_;
    // Null except while Expand reads a document.
    TemplateDoc* reading_ = nullptr;
    // A list, because growing a vector would move the documents that the assets point into.
    std::list<Json> docs_;
    std::vector<AssetDoc> assets_;
    std::map<std::string, Origin, std::less<>> assetOrigins_;

    std::vector<SceneObject*> built_;
    // Shared by all the trees built in one load. Each tree's root starts a new chain with no outer
    // scope, so climbing does not lead from one template into another.
    std::vector<Scope> scopes_;
    std::vector<Pending> pending_;
};

// Uses a new loader for each call, so nothing carries over from one load to the next.
LoadedContent LoadContent(const ContentSource& source, const ContentTypes& types, Scene& scene) {
    return ContentLoader(source, types, scene).Load();
}

}  // namespace engine
