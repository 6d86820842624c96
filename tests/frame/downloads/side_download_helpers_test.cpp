/*
 * Tries two download helpers against answers the test controls: the web manager gets a scripted
 * client that replies when told, and the texture manager gets an origin made from files in a
 * server folder. The web manager keeps one result string, which each finished request overwrites,
 * so the frames stepped between an answer and a check matter.
 */
#include "frame/downloads/download_test.h"
#include "frame/downloads/slot_texture_manager.h"
#include "frame/downloads/web_manager.h"

namespace frame {
namespace {

class SideDownloadHelpersTest : public testsupport::DownloadTest {};

TEST_F(SideDownloadHelpersTest, GetDataHandsBackTheEarlierResult) {
    auto& client = useScriptedClient();
    auto web = WebManager::Instance();
    EXPECT_EQ(web->GetData("/first"), std::nullopt);
    EXPECT_EQ(web->GetData("/second"), std::nullopt) << "the first has not come yet";
    // Handles stand in the order of the requests, so handles[0] belongs to /first and handles[1]
    // to /second.
    client.answer(client.handles[0], 200, "one");
    client.answer(client.handles[1], 200, "two");
    steps(2);
    EXPECT_EQ(web->resultString, "two") << "the later request wrote last";
    // The call returns what is stored at that moment, the answer to /second, while /third becomes
    // handles[2] and is still open.
    EXPECT_EQ(web->GetData("/third"), "two");
    client.breakOff(client.handles[2]);
    steps(2);
    EXPECT_EQ(web->resultString, WebManager::failedResult);
    web->GetData("/missing");
    client.answer(client.handles[3], 404, "<html>Not Found</html>");
    steps(2);
    EXPECT_EQ(web->resultString, WebManager::failedResult) << "an error page is a failure";
}

TEST_F(SideDownloadHelpersTest, TheTextureHelperStoresOnlyGoodAnswersAndRealPictures) {
    const auto png = platform::readFile(std::filesystem::path(SLOTS_RESOURCE_DIR) / "images/icons/coin.png");
    ASSERT_TRUE(png);
    serve("slots/conf/downloadItem.json", "{\"items\":[\"coin.png\"]}");
    serve("slots/conf/coin.png", png.value());
    serve("slots/conf/fake.png", "not a picture");
    useBuiltinOrigin(serverTree.path());
    auto textures = root->add<SlotTextureManager>();
    EXPECT_EQ(textures->website, "/slots/conf/");

    textures->updateResources();
    textures->run(textures->downloadPNG("coin.png"));
    textures->run(textures->downloadPNG("fake.png"));
    textures->run(textures->downloadPNG("none.png"));
    textures->run(textures->downloadJSON("none.json"));
    ASSERT_TRUE(settle());
    // fake.png was answered yet leaves no file, as its text is no picture; the two names never
    // served leave none either.
    EXPECT_EQ(savedFiles(), (std::vector<std::string>{"coin.png", "downloadItem.json"}));

    textures->run(textures->loadPNG("coin.png"));
    steps(2);
    EXPECT_EQ(textures->loadedImage.width, 128);
    EXPECT_EQ(textures->loadedImage.height, 128);

    // With the list stored, nothing is fetched again.
    textures->updateResources();
    EXPECT_EQ(services->http->pending(), 0u);
}

} // namespace
} // namespace frame
