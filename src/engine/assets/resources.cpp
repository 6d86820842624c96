#include "engine/assets/resources.h"

#include "engine/assets/json_reader.h"
#include "engine/assets/package.h"
#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/render/atlas.h"
#include "engine/render/image.h"
#include "engine/scene/component.h"

#include <SDL.h>
#if defined(__GLIBC__)
#include <malloc.h>
#endif

#include <algorithm>
#include <cctype>
#include <chrono>
#include <fstream>
#include <future>
#include <sstream>
#include <utility>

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
            entry.inset = e.value("inset", 1.f);
            if (entry.inset <= 0 || entry.inset > 1) entry.inset = 1;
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

namespace {

struct Decoded {
    render::Image image;
    std::string error;
};

Decoded decode(const std::string& file) {
    Decoded d;
    d.image = render::loadImage(file, &d.error);
    return d;
}

// What a texture's worker hands back: its pixels ready for upload, and the pictures on it that did
// not make it, with why.
struct ComposedTexture {
    render::Image pixels;
    std::vector<std::pair<std::size_t, std::string>> failures;
};

// Composes one texture of a folder, a page of its plan (`page`) or a picture too large for one
// (-1), from the pictures on it: `on` are their indices in the plan, `pictures` them decoded, in the
// same order. Needs no GL context, so it runs beside the game.
ComposedTexture composeTexture(const render::AtlasPlan& plan, int page, const std::vector<std::size_t>& on,
                               std::vector<Decoded> pictures) {
    ComposedTexture out;
    std::vector<const render::Image*> images(plan.sizes.size(), nullptr);
    for (std::size_t k = 0; k < on.size() && k < pictures.size(); ++k) {
        const std::size_t i = on[k];
        const render::Image& image = pictures[k].image;
        const Vec2 planned = plan.sizes[i];
        if (image.empty())
            out.failures.emplace_back(i, pictures[k].error);
        else if (float(image.width) != planned.x || float(image.height) != planned.y)
            out.failures.emplace_back(i, fmt::format("it is {}x{}, the manifest says {}x{}", image.width,
                                                     image.height, planned.x, planned.y));
        else
            images[i] = &image;
    }
    if (page >= 0) {
        out.pixels = render::composeAtlasPage(plan, page, images);
    } else if (!on.empty()) {
        const Vec2 size = plan.sizes[on.front()];
        out.pixels =
            images[on.front()] ? std::move(pictures.front().image) : render::Image(int(size.x), int(size.y));
    }
    render::Texture::prepareForUpload(out.pixels);
    return out;
}

void releaseFreedMemory() {
#if defined(__GLIBC__)
    // The pictures a scene decoded and composed are freed by now, most of them in the heaps of the
    // threads that decoded them; the C library keeps freed memory unless asked to hand it back.
    malloc_trim(0);
#endif
}

} // namespace

// The atlas of one folder, laid out from the manifest's sizes the first time any of its pictures is
// asked for: every sprite exists (and points into its texture) from then on, and every picture starts
// decoding beside the game. A texture is composed and uploaded only once one of its sprites is handed
// out, so a screen that shows one picture of a large folder uploads that picture's page alone; the
// pictures no texture took are dropped at the end of the step they finish decoding in (nothing
// waits for them), and decode anew if asked for later.
struct Resources::FolderAtlas {
    std::vector<std::string> pictures; // in the plan's order
    std::vector<std::string> files;    // the pictures' files, in the same order
    std::shared_ptr<const render::AtlasPlan> plan;
    // The plan's pages, then one texture for each picture too large for a page.
    std::vector<std::shared_ptr<render::Texture>> textures;
    std::vector<std::size_t> textureOf; // per picture
    std::vector<bool> started;          // per texture: its pixels are on their way or there
    // Per picture, until a texture takes it or it is dropped.
    std::vector<std::future<Decoded>> decoding;
    std::size_t bytes = 0; // of the textures started
    int lastUsed = 0;      // the scene change it was last seen in use at
};

// A texture being composed beside the game, uploaded when it is done.
struct Resources::TextureLoad {
    FolderAtlas* atlas;
    std::size_t texture;
    std::future<ComposedTexture> composing;
};

Resources::Resources(World& world) : world_(world) {}
Resources::~Resources() = default;

void Resources::loadFolderAtlas(const std::string& folder) {
    if (atlases_.count(folder)) return;
    FolderAtlas& atlas = *(atlases_[folder] = std::make_unique<FolderAtlas>());
    atlas.lastUsed = sceneChanges_;
    std::vector<Vec2> sizes;
    bool sized = true;
    for (auto& path : list(folder)) {
        auto& e = entries_.at(path);
        if (e.type != "image") continue;
        if (!glAvailable()) {
            // Logic without a screen still needs sizes and borders.
            auto s = std::make_shared<render::Sprite>();
            s->size = e.pixelSize / e.scale;
            s->border = e.slice / e.scale;
            s->pad = e.pad / e.scale;
            s->inset = e.inset;
            s->name = path;
            sprites_[path] = s;
            continue;
        }
        atlas.pictures.push_back(path);
        atlas.files.push_back((folder_ / e.file).string());
        sizes.push_back(e.pixelSize);
        sized = sized && e.pixelSize.x > 0 && e.pixelSize.y > 0;
    }
    if (atlas.pictures.empty()) return;
    // The pictures decode side by side, each on a thread of its own: decoding is most of a load.
    for (const auto& file : atlas.files)
        atlas.decoding.push_back(std::async(std::launch::async, decode, file));
    if (!sized) {
        // A manifest without sizes: the layout waits for the pictures.
        for (std::size_t i = 0; i < atlas.decoding.size(); ++i) {
            std::promise<Decoded> ready;
            Decoded decoded = atlas.decoding[i].get();
            sizes[i] = {float(decoded.image.width), float(decoded.image.height)};
            ready.set_value(std::move(decoded));
            atlas.decoding[i] = ready.get_future();
        }
    }
    auto plan = std::make_shared<const render::AtlasPlan>(render::planAtlas(std::move(sizes)));
    atlas.plan = plan;
    for (Vec2 size : plan->pageSizes)
        atlas.textures.push_back(render::Texture::unfilled(int(size.x), int(size.y)));
    atlas.textureOf.resize(atlas.pictures.size());
    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        const int page = plan->placements[i].page;
        atlas.textureOf[i] = page < 0 ? atlas.textures.size() : std::size_t(page);
        if (page < 0)
            atlas.textures.push_back(render::Texture::unfilled(int(plan->sizes[i].x), int(plan->sizes[i].y)));
    }
    atlas.started.assign(atlas.textures.size(), false);
    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        const std::string& path = atlas.pictures[i];
        const auto& e = entries_.at(path);
        auto s = std::make_shared<render::Sprite>();
        s->texture = atlas.textures[atlas.textureOf[i]];
        s->uv = plan->uv(i);
        s->size = plan->sizes[i] / e.scale;
        s->border = e.slice / e.scale;
        s->pad = e.pad / e.scale;
        s->inset = e.inset;
        s->name = path;
        sprites_[path] = s;
        awaitingPixels_[path] = {&atlas, atlas.textureOf[i]};
    }
}

void Resources::startTexture(FolderAtlas& atlas, std::size_t texture, Urgency urgency) {
    if (atlas.started[texture]) return;
    atlas.started[texture] = true;
    const auto& made = *atlas.textures[texture];
    atlas.bytes += std::size_t(made.width()) * std::size_t(made.height()) * 4;
    std::vector<std::size_t> on;
    std::vector<std::future<Decoded>> decoding;
    for (std::size_t i = 0; i < atlas.pictures.size(); ++i) {
        if (atlas.textureOf[i] != texture) continue;
        awaitingPixels_.erase(atlas.pictures[i]);
        on.push_back(i);
        // Taken from the folder's decoding when it is still under way, else decoded anew.
        const bool underWay = i < atlas.decoding.size() && atlas.decoding[i].valid();
        decoding.push_back(underWay ? std::move(atlas.decoding[i])
                                    : std::async(std::launch::async, decode, atlas.files[i]));
    }
    if (onTextureStarted) onTextureStarted(atlas.pictures[on.front()]);
    const int page = texture < atlas.plan->pageSizes.size() ? int(texture) : -1;
    (urgency == Urgency::Background ? preparing_ : loading_)
        .push_back({&atlas, texture,
                    std::async(std::launch::async, [plan = atlas.plan, page, on = std::move(on),
                                                    decoding = std::move(decoding)]() mutable {
                        std::vector<Decoded> pictures;
                        pictures.reserve(decoding.size());
                        for (auto& picture : decoding)
                            pictures.push_back(picture.get());
                        return composeTexture(*plan, page, on, std::move(pictures));
                    })});
    // Pictures asked for during a step or while a scene is built decode together until its end.
    if (urgency == Urgency::ThisStep && !world_.stepping() && !world_.buildingScene()) finishLoading();
}

void Resources::complete(TextureLoad& load) {
    FolderAtlas& atlas = *load.atlas;
    ComposedTexture done = load.composing.get();
    atlas.textures[load.texture]->replacePixels(done.pixels);
    for (const auto& [index, why] : done.failures) {
        // Its sprite is already handed out and stays clear; later asks find none.
        Log::warning("picture {} does not load: {}", atlas.pictures[index], why);
        sprites_.erase(atlas.pictures[index]);
    }
}

void Resources::finishLoading() {
    for (TextureLoad& load : std::exchange(loading_, {}))
        complete(load);
}

void Resources::finishPreparing() {
    for (TextureLoad& load : std::exchange(preparing_, {}))
        complete(load);
}

namespace {

// What a step of the game uploads of the textures a scene is prepared with, at most (software GL
// copies a megabyte in about a millisecond); a texture larger than this goes up alone.
constexpr std::size_t preparedBytesPerStep = std::size_t(8) << 20;

template <class T>
bool ready(const std::future<T>& future) {
    return future.wait_for(std::chrono::seconds(0)) == std::future_status::ready;
}

} // namespace

void Resources::advancePreparing() {
    std::size_t uploaded = 0;
    for (auto it = preparing_.begin(); it != preparing_.end() && uploaded < preparedBytesPerStep;) {
        if (!ready(it->composing)) {
            ++it;
            continue;
        }
        const auto& texture = *it->atlas->textures[it->texture];
        uploaded += std::size_t(texture.width()) * std::size_t(texture.height()) * 4;
        complete(*it);
        it = preparing_.erase(it);
    }
}

void Resources::hurry(const render::Texture* texture) {
    auto it = std::find_if(preparing_.begin(), preparing_.end(), [&](const TextureLoad& load) {
        return load.atlas->textures[load.texture].get() == texture;
    });
    if (it == preparing_.end()) return;
    loading_.push_back(std::move(*it));
    preparing_.erase(it);
    if (!world_.stepping() && !world_.buildingScene()) finishLoading();
}

void Resources::sceneBuilt() {
    // A scene built outside a step (the first one) has its pictures by the time it is up.
    if (!world_.stepping()) finishLoading();
}

void Resources::dropUntakenPictures() {
    for (auto& [folder, atlas] : atlases_) {
        bool left = false;
        for (auto& picture : atlas->decoding) {
            if (picture.valid() && ready(picture)) picture = {};
            left = left || picture.valid();
        }
        if (!left) atlas->decoding.clear(); // so later steps pass the folder at once
    }
}

bool Resources::busy(const FolderAtlas& atlas) const {
    return std::any_of(atlas.decoding.begin(), atlas.decoding.end(),
                       [](const auto& f) { return f.valid(); }) ||
           std::any_of(preparing_.begin(), preparing_.end(),
                       [&](const TextureLoad& load) { return load.atlas == &atlas; });
}

void Resources::setScenePictures(const std::string& scene, std::vector<std::string> paths) {
    scenePictures_[scene] = std::move(paths);
}

void Resources::prepareScene(const std::string& scene) {
    auto pictures = scenePictures_.find(scene);
    if (pictures == scenePictures_.end() || !glAvailable()) return;
    for (const auto& path : pictures->second) {
        const auto key = normalise(path);
        const auto* e = entry(key);
        if (!e || e->type != "image") {
            recordMiss(path);
            continue;
        }
        loadFolderAtlas(folderOf(key));
        if (auto waiting = awaitingPixels_.find(key); waiting != awaitingPixels_.end())
            startTexture(*waiting->second.atlas, waiting->second.texture, Urgency::Background);
    }
}

void Resources::step(StepPhase phase) {
    if (phase != StepPhase::Commit) return;
    finishLoading();
    // A scene loading asynchronously is built at the start of the step after the one whose
    // `framesLeft` is 1: what it was prepared with must be up by then.
    if (const SceneLoad* load = world_.pendingLoad(); load && load->framesLeft <= 1)
        finishPreparing();
    else
        advancePreparing();
    dropUntakenPictures();
    if (&world_.activeScene() != lastScene_) {
        lastScene_ = &world_.activeScene();
        ++sceneChanges_;
        evictUnusedAtlases();
        releaseFreedMemory();
    }
}

bool Resources::inUse(const FolderAtlas& atlas) const {
    // The cache holds one reference to each sprite; any other is a holder outside it.
    return std::any_of(atlas.pictures.begin(), atlas.pictures.end(), [&](const std::string& path) {
        auto it = sprites_.find(path);
        return it != sprites_.end() && it->second.use_count() > 1;
    });
}

std::size_t Resources::atlasBytes() const {
    std::size_t bytes = 0;
    for (const auto& [folder, atlas] : atlases_)
        bytes += atlas->bytes;
    return bytes;
}

std::size_t Resources::unusedAtlasBytes() const {
    std::size_t bytes = 0;
    for (const auto& [folder, atlas] : atlases_)
        if (!inUse(*atlas)) bytes += atlas->bytes;
    return bytes;
}

void Resources::evictUnusedAtlases() {
    std::vector<std::pair<int, std::string>> unused; // last used, folder
    std::size_t unusedBytes = 0;
    for (auto& [folder, atlas] : atlases_) {
        if (atlas->bytes == 0) continue;
        // A folder still decoding is kept for now: letting it go would wait for its pictures.
        if (inUse(*atlas) || busy(*atlas)) {
            atlas->lastUsed = sceneChanges_;
            continue;
        }
        unused.emplace_back(atlas->lastUsed, folder);
        unusedBytes += atlas->bytes;
    }
    std::sort(unused.begin(), unused.end());
    for (const auto& [lastUsed, folder] : unused) {
        if (unusedBytes <= keptUnusedAtlasBytes_) break;
        auto it = atlases_.find(folder);
        unusedBytes -= it->second->bytes;
        for (const auto& path : it->second->pictures) {
            sprites_.erase(path);
            awaitingPixels_.erase(path);
        }
        atlases_.erase(it);
    }
}

SpritePtr Resources::handOut(const std::string& key, SpritePtr sprite) {
    if (!preparing_.empty() && sprite) hurry(sprite->texture.get());
    if (auto waiting = awaitingPixels_.find(key); waiting != awaitingPixels_.end()) {
        auto [atlas, texture] = waiting->second;
        startTexture(*atlas, texture);
        // A picture that failed to load is gone by now when its texture finished at once.
        if (!sprites_.count(key)) {
            recordMiss(key);
            return nullptr;
        }
    }
    return sprite;
}

SpritePtr Resources::sprite(std::string_view path) {
    auto key = normalise(path);
    if (auto it = sprites_.find(key); it != sprites_.end()) return handOut(key, it->second);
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
    if (auto it = sprites_.find(key); it != sprites_.end()) return handOut(key, it->second);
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
