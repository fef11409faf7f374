// Pictures from encoded bytes and files: what the engine writes as PNG reads
// back pixel for pixel, and bytes that are no picture give a reason, not a crash.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "engine/log/Log.h"
#include "engine/render/Texture.h"

namespace engine {
namespace {

TEST(TextureDecode, APngWrittenByTheEngineReadsBackExactly) {
    const auto dir = std::filesystem::temp_directory_path() / ("gf_texture_" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    Texture picture(5, 3, "picture");
    // Every channel stays within a byte: red 0 to 200, green 0 to 200, alpha 255 down to 95. The
    // varying alpha matters, since a path that dropped it or multiplied it into the colours would
    // fail the exact comparison.
    for (int y = 0; y < 3; ++y)
        for (int x = 0; x < 5; ++x)
            picture.SetPixel(x, y, {static_cast<uint8_t>(x * 50), static_cast<uint8_t>(y * 100), 7,
                                    static_cast<uint8_t>(255 - x * 40)});
    const auto path = dir / "badge.png";
    ASSERT_TRUE(picture.SavePng(path));

    const auto loaded = Texture::LoadFile(path);
    ASSERT_NE(loaded, nullptr);
    // A loaded file is named after its stem, without folder or extension; Decode below has no path
    // and takes the name it is given.
    EXPECT_EQ(loaded->Name(), "badge");
    ASSERT_EQ(loaded->Width(), 5);
    ASSERT_EQ(loaded->Height(), 3);
    EXPECT_EQ(std::memcmp(loaded->Data(), picture.Data(), 5 * 3 * 4), 0);

    std::ifstream in(path, std::ios::binary);
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const auto decoded = Texture::Decode(bytes.data(), bytes.size(), "download");
    ASSERT_NE(decoded, nullptr);
    EXPECT_EQ(decoded->Name(), "download");
    EXPECT_EQ(std::memcmp(decoded->Data(), picture.Data(), 5 * 3 * 4), 0);
    std::filesystem::remove_all(dir);
}

TEST(TextureDecode, BytesThatAreNoPictureGiveNullAndAReason) {
    const std::vector<uint8_t> garbage = {'G', 'I', 'F', '8', '9', 'a', 0, 1, 2};
    const std::vector<uint8_t> cutPng = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n', 0, 0, 0, 13};
    // The last case is an empty vector, so Decode gets a size of 0 and must still give null and a
    // reason.
    for (const auto& bytes : {garbage, cutPng, std::vector<uint8_t>{}}) {
        std::string why;
        EXPECT_EQ(Texture::Decode(bytes.data(), bytes.size(), "x", &why), nullptr);
        EXPECT_FALSE(why.empty());
    }
    Log::SetConsoleEnabled(false);
    int errors = 0;
    // Counts errors only; the failed load must log exactly one. The listener holds a reference to
    // the local counter, so it has to be removed before the test returns.
    const int id = Log::AddListener([&](std::string_view, std::string_view, LogType t) { errors += t == LogType::Error; });
    EXPECT_EQ(Texture::LoadFile("/nonexistent/picture.png"), nullptr);
    EXPECT_EQ(errors, 1);
    Log::RemoveListener(id);
    Log::SetConsoleEnabled(true);
}

}  // namespace
}  // namespace engine
