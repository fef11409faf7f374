#pragma once
// Where the player's data and the game's resources live, plus small file helpers.
#include <filesystem>
#include <string>
#include <vector>

namespace engine {

class Paths {
public:
    // The player's data folder (--data-dir). Default: $XDG_DATA_HOME/gearfront, else
    // ~/.local/share/gearfront, else ./gearfront-data. Not created until used.
    static std::filesystem::path DataDir();
    static void SetDataDir(const std::filesystem::path& dir);  // empty = back to the default
    // Resources folder: the one set by SetResourcesDir (--resources); else the installed
    // one beside the executable's prefix (PREFIX/bin/gearfront -> PREFIX/share/gearfront)
    // when it is there; else the source tree's folder compiled into the build.
    static std::filesystem::path ResourcesDir();
    static void SetResourcesDir(const std::filesystem::path& dir);  // empty = back to the default
    // PREFIX/share/gearfront of the running executable when it holds the game's tables,
    // else empty.
    static std::filesystem::path InstalledResourcesDir();

    // Creates the folder and its parents; true when it exists afterwards.
    static bool MakeDirectory(const std::filesystem::path& dir);
    // The same for a folder only the player may enter (0700 when made; an existing one
    // loses every right of group and others).
    static bool MakePrivateDirectory(const std::filesystem::path& dir);
    static bool FileExists(const std::filesystem::path& path);
    static bool DirectoryExists(const std::filesystem::path& path);
    // Writes (replacing) or appends lines, each followed by '\n'; creates parent folders.
    // A new file is private to the player (0600).
    static bool WriteLines(const std::filesystem::path& path, const std::vector<std::string>& lines);
    static bool AppendLine(const std::filesystem::path& path, const std::string& line);
    static std::vector<std::string> ReadLines(const std::filesystem::path& path);
    // Entry names of a folder, sorted; empty when it does not exist.
    static std::vector<std::string> ListDirectory(const std::filesystem::path& dir);
    // Copies a folder recursively, overwriting files of the same name.
    static bool CopyDirectory(const std::filesystem::path& from, const std::filesystem::path& to);
};

}  // namespace engine
