#pragma once

#include "engine/render/image.h"
#include "engine/scene/component.h"
#include "engine/timing/routine.h"
#include "engine/ui/graphic.h"

#include <filesystem>
#include <string>
#include <string_view>

namespace devtools {

// An image download test. When it starts it fetches a fixed JPEG, stores it as "KFT.jpg" in the
// download folder and shows it in `img`; `loadImage` shows a picture of the image server, fetching
// and storing it as PNG first when it is not stored yet. A file is written and a picture shown only
// for a good answer whose body is a picture; anything else is logged as a warning.
class WebRequsetTest : public engine::Component {
public:
    // The address of the fixed JPEG, and the image server's host. Unset, both come from the
    // game's own origin (the server host, or the built-in server tree without one).
    static constexpr std::string_view testImageSetting = "devtools.testImageUrl";
    static constexpr std::string_view imageServerSetting = "devtools.imageServer";

    engine::Ref<engine::Image> img;

    // "Resources/Download/KFT" in the data folder.
    static std::filesystem::path downloadFolder();
    static std::string testImageUrl();
    // The image server's address of a picture: "/slot/img/" + name + ".png".
    static std::string imageServerUrl(std::string_view imgName);
    // Whether a name can be a stored file's and an address's last part: letters, digits, '_', '-'
    // and inner dots.
    static bool plainName(std::string_view imgName);

    // Shows the picture `imgName` in `target`, from its stored file or else downloaded and stored.
    void loadImage(engine::Ref<engine::Image> target, std::string imgName);

protected:
    void onStart() override;

private:
    // Fetches a picture, stores it in the download folder in that format and shows it in the target:
    // all of it only when the answer is good and its body decodes as a picture.
    engine::Routine download(std::string url, engine::render::ImageFormat format, std::string fileName,
                             engine::Ref<engine::Image> target);
};

} // namespace devtools
