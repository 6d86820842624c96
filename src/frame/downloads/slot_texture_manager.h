#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace frame {

// Fetches a JSON item list and pictures from the server's asset folder into the data folder, and
// reads a stored picture back. Stored names come from the server, so each is kept inside the data
// folder. Only answers with the good status line are stored.
class SlotTextureManager : public engine::Component {
public:
    static constexpr const char* itemList = "downloadItem.json";

    // The server's asset folder, set when the component is created.
    std::string website;
    // The picture `loadPNG` read last.
    engine::render::Image loadedImage;

    // Fetches the item list when it is not stored yet.
    void updateResources();
    // What one request brought: the file it is for and the body, when the answer was good.
    struct Fetched {
        std::filesystem::path target;
        std::string body;
        bool good = false;
    };
    engine::Routine fetch(std::string src, Fetched* out);
    engine::Routine downloadJSON(std::string src);
    // Stores the picture as PNG, whatever image format it came in; a body that is no picture is not
    // stored.
    engine::Routine downloadPNG(std::string src);
    engine::Routine loadPNG(std::string src);

    // Where a name is stored; empty for one that would reach outside the data folder.
    static std::filesystem::path storageLocation(std::string_view src);

protected:
    void onAwake() override;
};

} // namespace frame
