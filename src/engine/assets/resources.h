#pragma once

#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/scene/world.h"
#include "engine/ui/material.h"

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Node;
class Package;
class AudioClip;

using SpritePtr = std::shared_ptr<const render::Sprite>;
// A template: a builder that makes a node tree under a parent and returns its root.
using TemplateBuilder = std::function<Ref<Node>(Ref<Node> parent)>;

// What the bake says about one resource.
struct ResourceEntry {
    std::string type; // image, font, sound, data
    std::filesystem::path file;
    Vec2 pixelSize{0, 0};
    float scale = 1;
    Vec4 slice{0, 0, 0, 0}; // pixels: left, bottom, right, top
    Vec4 pad{0, 0, 0, 0};   // shadow margin outside the picture's own rectangle, pixels
    float inset = 1;        // the share of its size the picture's body fills
    float length = 0;       // sounds: seconds
    bool loop = false;
};

// Loads what the game asks for by resource path: text and data files, sprites, fonts, sound files,
// materials and templates, from the baked resource folder and from open packages.
//
// Paths are UTF-8 and compared without case. An unknown path loads as none (never a placeholder)
// and is recorded, so a playthrough can fail on any miss that was not a deliberate probe. Folders
// list in numeric order (icon2 before icon10). Sprites of one folder are packed into a shared atlas
// the first time any of them is asked for, so a screen draws in few batches. Without a GL context
// (logic tests) sprites carry their size and borders but no texture.
class Resources : public System {
public:
    explicit Resources(World& world);
    ~Resources() override;

    void step(StepPhase phase) override;
    int order() const override { return 100; }

    // Reads res/manifest.json under the folder. False (and logged) when it is missing or unreadable.
    bool mount(const std::filesystem::path& resourceFolder);
    const std::filesystem::path& folder() const { return folder_; }

    bool exists(std::string_view path) const;
    const ResourceEntry* entry(std::string_view path) const;
    // The file behind a resource, or empty.
    std::filesystem::path file(std::string_view path) const;

    std::optional<std::string> text(std::string_view path);
    SpritePtr sprite(std::string_view path);
    // Every sprite directly inside a folder, in numeric order; "<package>/<folder>" reaches a folder
    // of an open package.
    std::vector<SpritePtr> sprites(std::string_view folder);
    std::vector<std::string> list(std::string_view folder) const;
    // The opacity of a built-in picture, decoded from its file on first ask (also without a
    // screen); none for unknown paths and pictures inside packages.
    std::shared_ptr<const render::AlphaMask> alphaMask(std::string_view path);
    // The font file of a font resource ("fonts/LilitaOne"), and the fallback chain: the manifest's
    // until the game sets its own (a language may want its own cut of a face). Labels take a new
    // chain at the start of the next step.
    std::filesystem::path fontFile(std::string_view path);
    const std::vector<std::string>& fallbackFonts() const { return fallbackFonts_; }
    void setFallbackFonts(std::vector<std::string> fonts) { fallbackFonts_ = std::move(fonts); }
    // Sound resources: the baked file and its length (known with no audio device).
    float clipLength(std::string_view path);
    // A sound clip by resource path, or none (recorded as a miss).
    std::shared_ptr<const AudioClip> clip(std::string_view path);
    // A material shared by everyone who asks for the same path; none (a recorded miss) when unknown.
    MaterialPtr material(std::string_view path);

    // ---- templates ----
    void registerTemplate(std::string path, TemplateBuilder builder);
    bool hasTemplate(std::string_view path) const;
    // Builds the template under the parent inside a build scope and names its root "<name>(Clone)".
    // An unknown template gives none and is recorded as a miss.
    Ref<Node> instantiate(std::string_view path, Ref<Node> parent);

    // ---- packages ----
    // Templates that exist only while the named package is open.
    void registerPackageTemplate(const std::string& package, std::string path, TemplateBuilder builder);
    // Opens a downloaded package (a zip of images and data). Its sprites load by their path inside
    // the package, by `packageSprite`, and through `sprite` with the prefix "<package>/".
    std::shared_ptr<Package> openPackage(const std::string& name, const std::filesystem::path& file);
    // Builds a template of that package only (none, recorded as a miss, when the package is closed
    // or has no such template), whatever other packages or built-in templates share its name.
    Ref<Node> instantiateFromPackage(const std::string& package, std::string_view path, Ref<Node> parent);
    void closePackage(const std::string& name);
    std::shared_ptr<Package> package(const std::string& name) const;

    // ---- atlases ----
    // Waits for the pictures still decoding and uploads their pages. Folders asked for during a step
    // or a scene's build decode side by side and are finished at its end; otherwise each is finished
    // at once.
    // Textures a scene is being prepared with are not waited for.
    void finishLoading();

    // ---- preparing scenes ----
    // The pictures a scene shows in its first second, one for each texture it needs (an atlas page,
    // or a picture too large for one). Once the scene is prepared (`World::prepareScene`, or its
    // asynchronous load), those textures decode and compose beside the game and upload over the next
    // steps, a few megabytes a step, and the step before the scene is built waits for what is left;
    // so building it uploads only what the list lacks.
    void setScenePictures(const std::string& scene, std::vector<std::string> paths);
    void prepareScene(const std::string& scene) override;
    void sceneBuilt() override;
    // Called with the first picture of each texture as it starts loading, for tools and checks that
    // watch what a scene uploads.
    std::function<void(const std::string& firstPicture)> onTextureStarted;
    // Atlas pages in memory, and those of them that no sprite outside this cache holds any more.
    std::size_t atlasBytes() const;
    std::size_t unusedAtlasBytes() const;
    // At each scene change, atlases no longer in use are kept up to this many bytes (so a scene
    // visited again soon finds its pictures ready), the longest unused let go first.
    void keepUnusedAtlases(std::size_t bytes) { keptUnusedAtlasBytes_ = bytes; }

    // ---- misses ----
    const std::vector<std::string>& misses() const { return misses_; }
    void clearMisses() { misses_.clear(); }
    // Paths that code asks for on purpose to see whether they exist.
    void allowMiss(std::string path);

    // Natural order: digits compare as numbers.
    static bool numericLess(std::string_view a, std::string_view b);
    static std::string normalise(std::string_view path);

private:
    void recordMiss(std::string_view path);
    struct Template;
    Ref<Node> build(const Template& t, Ref<Node> parent);
    struct FolderAtlas;
    struct TextureLoad;
    // Loads started for a scene being prepared go to `preparing_` instead of `loading_`.
    enum class Urgency { ThisStep, Background };
    void loadFolderAtlas(const std::string& folder);
    // Starts loading the pixels of a sprite's texture the first time the sprite is handed out.
    SpritePtr handOut(const std::string& key, SpritePtr sprite);
    void startTexture(FolderAtlas& atlas, std::size_t texture, Urgency urgency = Urgency::ThisStep);
    // A sprite handed out while its texture is still being prepared: the texture is needed by the
    // end of this step after all.
    void hurry(const render::Texture* texture);
    void complete(TextureLoad& load);
    void finishPreparing();
    // Uploads the prepared textures that are ready, up to a few megabytes; waits for none.
    void advancePreparing();
    void dropUntakenPictures();
    // Still decoding or being prepared, so not to be let go yet.
    bool busy(const FolderAtlas& atlas) const;
    bool inUse(const FolderAtlas& atlas) const;
    void evictUnusedAtlases();

    World& world_;
    std::filesystem::path folder_;
    std::map<std::string, ResourceEntry> entries_; // normalised path -> entry
    std::vector<std::string> fallbackFonts_;
    std::map<std::string, SpritePtr> sprites_;
    std::map<std::string, std::unique_ptr<FolderAtlas>> atlases_; // by folder
    std::vector<TextureLoad> loading_;
    std::vector<TextureLoad> preparing_; // in the order they were started
    std::map<std::string, std::vector<std::string>> scenePictures_;
    struct AwaitedTexture {
        FolderAtlas* atlas;
        std::size_t texture;
    };
    // Pictures laid out in an atlas whose texture has not been asked for yet.
    std::map<std::string, AwaitedTexture> awaitingPixels_;
    const Scene* lastScene_ = nullptr;
    int sceneChanges_ = 0;
    std::size_t keptUnusedAtlasBytes_ = std::size_t(64) << 20;
    std::map<std::string, MaterialPtr> materials_;
    std::map<std::string, std::shared_ptr<const render::AlphaMask>> alphaMasks_;
    struct Template {
        std::string name; // the last part of the path as registered, for "<name>(Clone)"
        TemplateBuilder builder;
    };
    std::map<std::string, Template> templates_;
    std::map<std::string, std::map<std::string, Template>> packageTemplates_;
    std::map<std::string, std::shared_ptr<Package>> packages_;
    std::vector<std::string> misses_;
    std::set<std::string> allowedMisses_;
};

Resources& resources(World& world);

} // namespace engine
