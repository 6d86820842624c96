/*
 * Writes a test's machine file to the downloader's saved location for `scene`, which must be set
 * first.
 */
#include "reels3_themes_bonus/theme_machine_test.h"

#include "frame/downloads/file_download_controller.h"
#include "platform/files.h"

#include <gtest/gtest.h>

namespace testsupport {

void ThemeMachineTest::writeDownload(const std::string& text) {
    const auto file = frame::FileDownloadController::savedLocation(scene + "_online");
    // A failed write ends only this function, not the calling test.
    ASSERT_TRUE(platform::writeFileAtomically(file, text));
}

} // namespace testsupport
