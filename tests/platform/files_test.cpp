/*
 * Exercises the file helpers against a real temporary folder, including what they refuse. Failures
 * are expected back as results whose ok() is false. The last test builds symbolic links on disk,
 * because a name can look harmless as text and still lead out of the folder.
 */
#include "platform/files.h"

#include "temp_folder.h"

#include <gtest/gtest.h>

namespace platform {
namespace {
namespace fs = std::filesystem;
using testing::TempFolder;

TEST(Files, WriteAtomicallyReplacesAndLeavesNoTemporary) {
    TempFolder folder;
    const fs::path file = folder / "save.json";
    ASSERT_TRUE(writeFileAtomically(file, "first").ok());
    // The explicit length of 15 keeps the text after the nul, which a plain literal would lose.
    ASSERT_TRUE(writeFileAtomically(file, std::string("second\0with nul", 15)).ok());
    EXPECT_EQ(readFile(file).value(), std::string("second\0with nul", 15));
    EXPECT_EQ(listFolder(folder.path()).value(), std::vector<std::string>{"save.json"});

    EXPECT_FALSE(writeFileAtomically(folder / "missing" / "x", "data").ok());
    const auto missing = readFile(folder / "nothing");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.error().find("nothing"), std::string::npos);
}

TEST(Files, FoldersListAndRemove) {
    TempFolder folder;
    ASSERT_TRUE(makeFolders(folder / "a" / "b").ok());
    ASSERT_TRUE(writeFileAtomically(folder / "a" / "z.txt", "z").ok());
    // Folders are listed next to files, and the comparison depends on the order of the names.
    EXPECT_EQ(listFolder(folder / "a").value(), (std::vector<std::string>{"b", "z.txt"}));
    EXPECT_TRUE(removeFile(folder / "a" / "z.txt").ok());
    EXPECT_TRUE(removeFile(folder / "a" / "z.txt").ok()) << "removing what is gone is not an error";
    EXPECT_FALSE(removeFile(folder / "a").ok()) << "a folder that is not empty stays";
    EXPECT_FALSE(listFolder(folder / "none").ok());

    ASSERT_TRUE(writeFileAtomically(folder / "plain", "x").ok());
    // An existing path is a success for makeFolders() only if it is a folder.
    EXPECT_FALSE(makeFolders(folder / "plain").ok());
    EXPECT_FALSE(makeFolders(folder / "plain" / "sub").ok());
}

TEST(Files, ResolveInsideKeepsNamesInTheFolder) {
    TempFolder folder;
    const fs::path root = folder / "root";
    ASSERT_TRUE(makeFolders(root / "packages").ok());
    ASSERT_TRUE(makeFolders(folder / "outside").ok());
    fs::create_directory_symlink(folder / "outside", root / "escape");
    fs::create_directory_symlink(root / "packages", root / "alias");

    EXPECT_EQ(resolveInside(root, "packages/reels.zip").value(), root / "packages" / "reels.zip");
    EXPECT_EQ(resolveInside(root, "./packages//a.json").value(), root / "packages" / "a.json");
    // The target need not exist yet, so the result can name a file about to be written.
    EXPECT_EQ(resolveInside(root, "new/folder/file").value(), root / "new" / "folder" / "file");
    EXPECT_TRUE(resolveInside(root, "alias/inside.zip").ok()) << "a link that stays inside is fine";

    // "packages/.." is refused although it only leads back to the root, and "escape" is refused
    // even with nothing after it, since the link itself points outside.
    for (const std::string& bad : std::vector<std::string>{
             "", "/etc/passwd", "..", "../outside", "packages/../../outside", "packages/..", "a\\..\\b",
             std::string("a\0b", 3), "escape/file", "escape/../../x", "escape"})
        EXPECT_FALSE(resolveInside(root, bad).ok()) << bad;
}

} // namespace
} // namespace platform
