#pragma once

#include <string>

/// An empty folder that is removed, with all that it holds, when this goes.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::string path;
};
