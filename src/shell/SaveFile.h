#pragma once

#include <functional>
#include <string>
#include <string_view>

/// Why a save was not written, in the terms that the player is told.
enum class SaveFailure { None, DiskFull, FolderReadOnly, Unknown };

/// What a save holds: the six models of Global, as one document. core/SaveStore.h keeps the files, and
/// docs/save-format.md describes them.
namespace SaveFile {

/// Gives Global the empty models of a player who has no save.
void NewModels();

/// Whether these bytes are a save that can be played. It touches nothing of the running game.
bool IsLoadable(std::string_view container);

/// Stamps the game with the time and copies it. The job writes that copy, on any thread. It logs a failure,
/// and enqueues SaveWritten either way.
std::function<void()> PrepareWrite();

/// The game as it stands, as the text inside the container.
std::string Document();

} // namespace SaveFile

namespace Util {

/// Writes the save before it returns. A failure is logged and announced, and the game goes on.
void writeSave();

/// Gives Global the models of the save. Throws std::exception when the save is unreadable or could not be
/// played; SaveStore::RestoreBackup is the repair.
void loadSave();

} // namespace Util
