#include "engine/assets/resources.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

#include <SDL.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <future>
#include <sstream>

namespace engine {
namespace {

std::string folderOf(const std::string& path) {
    auto slash = path.rfind('/');
    return slash == std::string::npos ? std::string() : path.substr(0, slash);
}

std::string lastPart(std::string_view path) {
    auto slash = path.rfind('/');
    return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

Vec4 vec4Of(const nlohmann::json& j) {
    if (!j.is_array() || j.size() != 4) return {0, 0, 0, 0};
    return {j[0].get<float>(), j[1].get<float>(), j[2].get<float>(), j[3].get<float>()};
}

std::optional<std::string> readFile(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

bool glAvailable() {
    return SDL_GL_GetCurrentContext() != nullptr;
}

} // namespace

Resources& resources(World& world) {
    return world.system<Resources>();
}

Resources::Resources(World& world) : world_(world) {}
Resources::~Resources() = default;

std::string Resources::normalise(std::string_view path) {
    std::string out;
    out.reserve(path.size());
    for (char c : path) {
        if (c == '\\') c = '/';
        // ASCII only, whatever the C locale: other scripts have no case to fold in resource names.
        if (c >= 'A' && c <= 'Z') c = char(c - 'A' + 'a');
        out.push_back(c);
    }
    while (!out.empty() && out.back() == '/')
        out.pop_back();
    return out;
}

bool Resources::numericLess(std::string_view a, std::string_view b) {
    std::size_t i = 0, j = 0;
    while (i < a.size() && j < b.size()) {
        bool da = std::isdigit(static_cast<unsigned char>(a[i])),
             db = std::isdigit(static_cast<unsigned char>(b[j]));
        if (da && db) {
            std::size_t i2 = i, j2 = j;
            while (i2 < a.size() && std::isdigit(static_cast<unsigned char>(a[i2])))
                ++i2;
            while (j2 < b.size() && std::isdigit(static_cast<unsigned char>(b[j2])))
                ++j2;
            auto na = a.substr(i, i2 - i), nb = b.substr(j, j2 - j);
            while (na.size() > 1 && na.front() == '0')
                na.remove_prefix(1);
            while (nb.size() > 1 && nb.front() == '0')
                nb.remove_prefix(1);
            if (na.size() != nb.size()) return na.size() < nb.size();
            if (na != nb) return na < nb;
            i = i2, j = j2;
            continue;
        }
        char ca = char(std::tolower(static_cast<unsigned char>(a[i])));
        char cb = char(std::tolower(static_cast<unsigned char>(b[j])));
        if (ca != cb) return ca < cb;
        ++i, ++j;
    }
    return a.size() - i < b.size() - j;
}

bool Resources::mount(const std::filesystem::path& resourceFolder) {
    folder_ = resourceFolder;
    auto text = readFile(resourceFolder / "manifest.json");
    if (!text) {
        Log::error("no resource manifest in {}", resourceFolder.string());
        return false;
    }
    auto parsed = parseJson(*text);
    if (!parsed || !parsed->is_object() || !parsed->contains("resources")) {
        Log::error("resource manifest in {} is unreadable", resourceFolder.string());
        return false;
    }
    const auto& json = *parsed;
    entries_.clear();
    try {
        for (auto& [path, e] : json.at("resources").items()) {
            ResourceEntry entry;
            entry.type = e.value("type", "");
            entry.file = e.value("file", "");
            entry.scale = e.value("scale", 1.f);
            if (entry.scale <= 0) entry.scale = 1;
            entry.pixelSize = {e.value("width", 0.f), e.value("height", 0.f)};
            if (e.contains("slice")) entry.slice = vec4Of(e["slice"]);
            if (e.contains("pad")) entry.pad = vec4Of(e["pad"]);
            entry.length = e.value("length", 0.f);
            entry.loop = e.value("loop", false);
            entries_[normalise(path)] = std::move(entry);
        }
        fallbackFonts_.clear();
        if (json.contains("fallbackFonts"))
            for (auto& f : json["fallbackFonts"])
                fallbackFonts_.push_back(f.get<std::string>());
    } catch (const std::exception& e) {
        Log::error("resource manifest in {} is malformed: {}", resourceFolder.string(), e.what());
        entries_.clear();
        return false;
    }
    return true;
}

const ResourceEntry* Resources::entry(std::string_view path) const {
    auto it = entries_.find(normalise(path));
    return it == entries_.end() ? nullptr : &it->second;
}

bool Resources::exists(std::string_view path) const {
    return entry(path) != nullptr;
}

std::filesystem::path Resources::file(std::string_view path) const {
    auto e = entry(path);
    return e ? folder_ / e->file : std::filesystem::path();
}

void Resources::allowMiss(std::string path) {
    allowedMisses_.insert(normalise(path));
}

void Resources::recordMiss(std::string_view path) {
    auto key = normalise(path);
    if (allowedMisses_.count(key)) return;
    Log::warning("missing resource \"{}\"", path);
    misses_.push_back(std::string(path));
}

std::optional<std::string> Resources::text(std::string_view path) {
    auto e = entry(path);
    if (!e || e->type == "image" || e->type == "sound") {
        recordMiss(path);
        return std::nullopt;
    }
    auto text = readFile(folder_ / e->file);
    if (!text) recordMiss(path);
    return text;
}

std::vector<std::string> Resources::list(std::string_view folder) const {
    auto prefix = normalise(folder);
    std::vector<std::string> out;
    for (auto& [path, e] : entries_)
        if (folderOf(path) == prefix) out.push_back(path);
    // "<package>/<folder>" lists that folder of an open package, as "<package>/<folder>/<name>".
    if (auto slash = prefix.find('/'); slash != std::string::npos)
        if (auto p = packages_.find(prefix.substr(0, slash)); p != packages_.end()) {
            const auto inside = prefix.substr(slash + 1);
            for (const auto& name : p->second->names())
                if (const auto path = normalise(name); folderOf(path) == inside)
                    out.push_back(p->first + "/" + path);
        }
    std::sort(out.begin(), out.end(), [](auto& a, auto& b) { return numericLess(a, b); });
    return out;
}

void Resources::loadFolderAtlas(const std::string& folder) {
    if (!atlasFolders_.insert(folder).second) return;
    std::vector<std::string> pictures;
    for (auto& path : list(folder)) {
        auto& e = entries_.at(path);
        if (e.type != "image") continue;
        if (!glAvailable()) {
            // Logic without a screen still needs sizes and borders.
            auto s = std::make_shared<render::Sprite>();
            s->size = e.pixelSize / e.scale;
            s->border = e.slice / e.scale;
            s->pad = e.pad / e.scale;
            s->name = path;
            sprites_[path] = s;
            continue;
        }
        pictures.push_back(path);
    }
    // Decoding is most of a scene's load time; the pictures of a folder decode side by side.
    struct Decoded {
        render::Image image;
        std::string error;
    };
    std::vector<std::future<Decoded>> decoding;
    decoding.reserve(pictures.size());
    for (auto& path : pictures) {
        auto file = (folder_ / entries_.at(path).file).string();
        decoding.push_back(std::async(std::launch::async, [file] {
            Decoded d;
            d.image = render::loadImage(file, &d.error);
            return d;
        }));
    }
    render::AtlasBuilder builder;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < pictures.size(); ++i) {
        Decoded d = decoding[i].get();
        if (d.image.empty()) {
            Log::warning("picture {} does not load: {}", pictures[i], d.error);
            continue;
        }
        builder.add(pictures[i], std::move(d.image), entries_.at(pictures[i]).slice);
        names.push_back(pictures[i]);
    }
    if (names.empty()) return;
    auto atlas = std::make_shared<render::Atlas>(builder.build());
    keepAlive_.push_back(atlas);
    for (auto& path : names) {
        const render::Sprite* packed = atlas->find(path);
        if (!packed) continue;
        auto& e = entries_.at(path);
        auto s = std::make_shared<render::Sprite>(*packed);
        s->size = s->size / e.scale;
        s->border = s->border / e.scale;
        s->pad = e.pad / e.scale;
        s->name = path;
        sprites_[path] = s;
    }
}

SpritePtr Resources::sprite(std::string_view path) {
    auto key = normalise(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    // "<package>/<name>" reaches an open package.
    if (auto slash = key.find('/'); slash != std::string::npos) {
        if (auto p = packages_.find(key.substr(0, slash)); p != packages_.end())
            if (auto s = p->second->sprite(key.substr(slash + 1))) return s;
    }
    auto e = entry(key);
    if (!e || e->type != "image") {
        recordMiss(path);
        return nullptr;
    }
    loadFolderAtlas(folderOf(key));
    if (auto it = sprites_.find(key); it != sprites_.end()) return it->second;
    recordMiss(path);
    return nullptr;
}

std::shared_ptr<const render::AlphaMask> Resources::alphaMask(std::string_view path) {
    auto key = normalise(path);
    if (auto it = alphaMasks_.find(key); it != alphaMasks_.end()) return it->second;
    std::shared_ptr<const render::AlphaMask> mask;
    if (auto e = entry(key); e && e->type == "image") {
        std::string error;
        auto image = render::loadImage((folder_ / e->file).string(), &error);
        if (!image.empty())
            mask = std::make_shared<render::AlphaMask>(render::AlphaMask::of(image));
        else
            Log::warning("picture {} does not load: {}", key, error);
    }
    return alphaMasks_[key] = mask;
}

std::vector<SpritePtr> Resources::sprites(std::string_view folder) {
    std::vector<SpritePtr> out;
    for (auto& path : list(folder)) {
        // Package entries have no manifest entry; their pictures load through `sprite` too.
        if (auto e = entries_.find(path); e != entries_.end() && e->second.type != "image") continue;
        if (auto s = sprite(path)) out.push_back(s);
    }
    return out;
}

std::filesystem::path Resources::fontFile(std::string_view path) {
    auto e = entry(path);
    if (!e || e->type != "font") {
        recordMiss(path);
        return {};
    }
    return folder_ / e->file;
}

float Resources::clipLength(std::string_view path) {
    auto e = entry(path);
    if (!e || e->type != "sound") {
        recordMiss(path);
        return 0;
    }
    return e->length;
}

std::shared_ptr<const AudioClip> Resources::clip(std::string_view path) {
    auto e = entry(path);
    if (!e || e->type != "sound") {
        recordMiss(path);
        return nullptr;
    }
    auto clip = world_.system<AudioSystem>().loadClip(folder_ / e->file);
    if (!clip) recordMiss(path);
    return clip;
}

MaterialPtr Resources::material(std::string_view path) {
    auto key = normalise(path);
    if (auto it = materials_.find(key); it != materials_.end()) return it->second;
    auto e = entry(key);
    if (!e || e->type != "data") {
        recordMiss(path);
        return nullptr;
    }
    auto m = std::make_shared<Material>(lastPart(path));
    // A material file: {"blend": "additive", "floats": {"_Brightness": 1.5}}
    auto text = readFile(folder_ / e->file);
    auto json = text ? parseJson(*text) : Result<nlohmann::json>(failure("unreadable"));
    if (json && json->is_object()) {
        if (json->value("blend", "") == "additive") m->setBlend(render::BlendMode::Additive);
        if (json->contains("floats") && (*json)["floats"].is_object())
            for (auto& [name, value] : (*json)["floats"].items())
                if (value.is_number()) m->setFloat(name, value.get<float>());
    }
    materials_[key] = m;
    return m;
}

// ---- templates ----

void Resources::registerTemplate(std::string path, TemplateBuilder builder) {
    auto key = normalise(path);
    templates_[key] = {lastPart(path), std::move(builder)};
}

void Resources::registerPackageTemplate(const std::string& package, std::string path,
                                        TemplateBuilder builder) {
    auto key = normalise(path);
    packageTemplates_[normalise(package)][key] = {lastPart(path), std::move(builder)};
}

bool Resources::hasTemplate(std::string_view path) const {
    auto key = normalise(path);
    if (templates_.count(key)) return true;
    for (auto& [name, _] : packages_)
        if (auto it = packageTemplates_.find(name); it != packageTemplates_.end() && it->second.count(key))
            return true;
    return false;
}

Ref<Node> Resources::instantiate(std::string_view path, Ref<Node> parent) {
    auto key = normalise(path);
    const Template* found = nullptr;
    if (auto it = templates_.find(key); it != templates_.end()) found = &it->second;
    for (auto& [name, _] : packages_)
        if (auto pt = packageTemplates_.find(name); !found && pt != packageTemplates_.end())
            if (auto it = pt->second.find(key); it != pt->second.end()) found = &it->second;
    if (!found) {
        recordMiss(path);
        return {};
    }
    return build(*found, parent);
}

Ref<Node> Resources::build(const Template& found, Ref<Node> parent) {
    // A copy: the builder may register more templates while it runs.
    Template t = found;
    World::BuildScope scope(world_);
    Ref<Node> root = t.builder(parent);
    if (root) root->setName(t.name + "(Clone)");
    return root;
}

Ref<Node> Resources::instantiateFromPackage(const std::string& package, std::string_view path,
                                            Ref<Node> parent) {
    auto name = normalise(package);
    auto pt = packageTemplates_.find(name);
    if (packages_.count(name) && pt != packageTemplates_.end())
        if (auto it = pt->second.find(normalise(path)); it != pt->second.end())
            return build(it->second, parent);
    recordMiss(package + "/" + std::string(path));
    return {};
}

// ---- packages ----

std::shared_ptr<Package> Resources::openPackage(const std::string& name, const std::filesystem::path& file) {
    auto key = normalise(name);
    if (auto it = packages_.find(key); it != packages_.end()) return it->second;
    auto archive = ZipArchive::openFile(file);
    if (!archive) {
        Log::warning("package {} does not open: {}", name, archive.error());
        return nullptr;
    }
    auto package = std::make_shared<Package>(name, std::move(archive).value());
    packages_[key] = package;
    return package;
}

void Resources::closePackage(const std::string& name) {
    packages_.erase(normalise(name));
}

std::shared_ptr<Package> Resources::package(const std::string& name) const {
    auto it = packages_.find(normalise(name));
    return it == packages_.end() ? nullptr : it->second;
}

} // namespace engine
