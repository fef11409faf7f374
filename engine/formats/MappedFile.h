#pragma once
// A file's bytes mapped read-only into memory: only the pages that are read
// come from the disk, so a reader that looks at a few tables of a large font
// does not pay for the whole file. Empty when the file cannot be opened.
#include <cstddef>
#include <cstdint>
#include <filesystem>

#include "engine/formats/Bytes.h"

namespace engine {

class MappedFile {
public:
    MappedFile() = default;
    explicit MappedFile(const std::filesystem::path& path);
    ~MappedFile();
    MappedFile(MappedFile&& other) noexcept;
    MappedFile& operator=(MappedFile&& other) noexcept;
    MappedFile(const MappedFile&) = delete;
    MappedFile& operator=(const MappedFile&) = delete;

    bool empty() const { return size_ == 0; }
    std::size_t size() const { return size_; }
    const std::uint8_t* data() const { return data_; }
    ByteView bytes() const { return {data_, size_}; }

private:
    void Release();
    const std::uint8_t* data_ = nullptr;
    std::size_t size_ = 0;
};

}  // namespace engine
