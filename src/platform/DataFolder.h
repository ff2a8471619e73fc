#pragma once

#include <string>

/// The folder of the saves, held by one copy of the game for as long as this lives.
class DataFolder {
public:
    /// Makes the folder if need be. Throws std::runtime_error when another copy of the game holds it.
    explicit DataFolder(const std::string& folder);
    ~DataFolder();
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;

    /// The user's standard place for the game's data.
    static std::string Standard();

    const std::string path;

private:
    int descriptor = -1;
};
